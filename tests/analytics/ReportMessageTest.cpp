/*
 * Checks the report records against fixed bytes, through full round trips and with damaged input.
 * Writing is strict, as an absent required field throws, while reading is lenient: it skips
 * unknown fields and accepts records that could not be written again. The sessions file tests show
 * how that gap is closed, since its serializer drops such records on loading. SessionWith supplies
 * the smallest session that can be written, and most expectations build on it. The remaining tests
 * cover the conversions that cut event values and turn positions into whole numbers.
 */
#include "analytics/DTO/ReportMessage.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "Bytes.h"
#include "analytics/DTO/Extensions.h"
#include "analytics/DTO/SessionsProtoSerializer.h"

namespace Tovrin::Tessavo::DTO {
namespace {

using Protobuf::InputStream;
using Protobuf::ProtocolBufferException;
using Testing::Hex;

// Passing std::nullopt as the locale gives a session that is complete but for one required field,
// which the writers then refuse.
Session SessionWith(std::uint64_t id, std::optional<QString> locale = QStringLiteral("ru"))
{
    Session session;
    session.Id = id;
    session.SessionDescField = SessionDesc{};
    session.SessionDescField->StartTime = Time{1, 0, 0};
    session.SessionDescField->Locale = std::move(locale);
    return session;
}

// Only ProtocolBufferException is turned into text; an exception of another type leaves the helper
// and fails the test.
std::string WriteFailure(const std::function<void()>& write)
{
    try {
        write();
    } catch (const ProtocolBufferException& e) {
        return e.what();
    }
    return "no error";
}

TEST(ReportRecords, EncodeExactlyAsTheServiceReadsThem)
{
    Event event;
    event.Number = 1;
    event.Type = EventType::EVENT_CLIENT;
    event.Name = QStringLiteral("abc");
    event.Value = QByteArray("x");
    // Plain numbers and flags are written even when zero, as in 1000, 5000 and 6000, whereas
    // absent optional fields leave no trace.
    EXPECT_EQ(Protobuf::SerializeToBytes(event).toHex(), QByteArray("08011000180422036162632a01785000"
                                                                    "6000"));
    // The estimate is not the exact size: the encoding above has 18 bytes.
    EXPECT_EQ(event.EstimateEventProtobufSize(), 21);

    // The description is nested with its length in front: 0e is 14, made of 8 bytes for the start
    // time, 4 for the locale "ru" and 2 for the session type.
    EXPECT_EQ(Protobuf::SerializeToBytes(SessionWith(1)).toHex(), "0801120e0a0608011000180012027275"
                                                                  "2800");

    EXPECT_EQ(Protobuf::SerializeToBytes(Time{0, -18000, 0}).toHex(), "08001"
                                                                      "09f99021800");

    ReportMessage::Location location;
    location.Altitude = -5;
    // The altitude is a plain varint rather than zigzag, so -5 takes ten bytes after its key 38
    // (field 7).
    EXPECT_TRUE(Protobuf::SerializeToBytes(location).toHex().endsWith("38fbffffffffffffffff01"));

    ReportMessage::RequestParameters parameters;
    parameters.device_type = ReportMessage::RequestParameters::DeviceType::PHONE;
    // From field 16 on a key needs two bytes: 8001 is 16 * 8 + 0 = 128, followed by 01 for PHONE.
    // The single byte 71 is field 14 with wire type 1, a double of eight bytes.
    EXPECT_EQ(Protobuf::SerializeToBytes(parameters).toHex(), "2800300058006000680071"
                                                              "0000000000000000"
                                                              "800101880100900100b00100d00100");
}

TEST(ReportRecords, RoundTripEveryFieldIncludingTheReadOnlyOnes)
{
    ReportMessage message = ReportMessage::MessageWithSessions({SessionWith(7)}, -3);
    message.ReceiveTime = Time{5, 3600, 1};
    message.AppEnvironment.push_back({QStringLiteral("k"), QStringLiteral("v")});
    ReportMessage::RequestParameters parameters;
    parameters.Uuid = QStringLiteral("u");
    parameters.ScaleFactor = 1.5;
    parameters.Clids.push_back({QStringLiteral("clid"), 99});
    parameters.ApiKey128 = QStringLiteral("key");
    parameters.app_framework = ReportMessage::RequestParameters::AppFramework::UNITY;
    message.ReportRequestParameters = parameters;

    // A reference into the message, so what follows fills the message itself; it would dangle if
    // Sessions were reallocated meanwhile.
    Session& session = message.Sessions.front();
    auto& desc = *session.SessionDescField;
    desc.LocationField = SessionDesc::Location{1.5, -2.5};
    desc.NetworkInfoField = SessionDesc::NetworkInfo{};
    desc.NetworkInfoField->connection_type = SessionDesc::NetworkInfo::ConnectionType::CONN_WIFI;
    desc.NetworkInfoField->CellularNetworkInfoField = SessionDesc::NetworkInfo::CellularNetworkInfo{
        QStringLiteral("LTE"), 1, 2, 3, 4, -5, QStringLiteral("op")};
    desc.NetworkInfoField->WifiNetworks.push_back({QStringLiteral("mac"), -70, QStringLiteral("ssid")});
    desc.session_type = SessionDesc::SessionType::SESSION_BACKGROUND;

    Event event;
    event.Number = 3;
    event.Time = 12;
    event.Type = EventType::EVENT_ERROR;
    // The explicit length keeps the zero byte, at which a plain C string would end. 0xff never
    // occurs in UTF-8, so the value only survives if it is treated as raw bytes.
    event.Value = QByteArray("\xff\x00", 2);
    event.Location = ReportMessage::Location{48.2, 16.3, 100, 30, 90, 2, -5};
    event.Lbs = ReportMessage::Lbs{ReportMessage::Cell{9, -1}, {{QStringLiteral("m"), 1, std::nullopt}}};
    event.Environment = QStringLiteral("env");
    event.Account = ReportMessage::Account{QStringLiteral("id"), QStringLiteral("t"), std::nullopt};
    event.IsTruncated = true;
    event.Notification = ReportMessage::Notification{7, ReportMessage::Notification::Action::ACTION_CLICKED,
                                                     QStringLiteral("a")};
    event.encryption_mode = Event::EncryptionMode::AES_CBC;
    // The default event next to the filled one shows that absent optional fields come back absent.
    session.Events = {event, Event{}};

    const QByteArray bytes = Protobuf::SerializeToBytes(message);
    // Size is computed apart from this encoding and has to agree with it to the byte.
    EXPECT_EQ(message.Size(), bytes.size());
    EXPECT_EQ(Protobuf::Deserialize<ReportMessage>(bytes), message);
}

TEST(ReportRecords, WritersRefuseAbsentRequiredFields)
{
    ReportMessage noSendTime;
    EXPECT_EQ(WriteFailure([&] { Protobuf::SerializeToBytes(noSendTime); }),
              "SendTime is required by the proto specification.");
    // Asking for the size applies the same check as writing, so an incomplete message has no size
    // either.
    EXPECT_EQ(WriteFailure([&] { (void)noSendTime.Size(); }),
              "SendTime is required by the proto specification.");

    const auto noLocale = ReportMessage::MessageWithSessions({SessionWith(1, std::nullopt)}, 0);
    // The locale sits two records down, in the description of a session, and its error passes
    // unchanged through the enclosing writers.
    EXPECT_EQ(WriteFailure([&] { Protobuf::SerializeToBytes(noLocale); }),
              "Locale is required by the proto specification.");

    // What an enclosing writer had written before the failure stays in its stream.
    Session noDescription;
    noDescription.Id = 5;
    Protobuf::OutputStream stream;
    EXPECT_EQ(WriteFailure([&] { Protobuf::Serialize(stream, noDescription); }),
              "SessionDescField is required by the proto specification.");
    // 0805 is the Id alone: it goes out before the description is found to be absent.
    EXPECT_EQ(stream.Bytes().toHex(), "0805");

    EXPECT_EQ(WriteFailure([] {
                  Protobuf::SerializeToBytes(ReportMessage::EnvironmentVariable{QStringLiteral("n"), {}});
              }),
              "Value is required by the proto specification.");
    EXPECT_EQ(WriteFailure([] { Protobuf::SerializeToBytes(ReportMessage::Clid{}); }),
              "Name is required by the proto specification.");
    EXPECT_EQ(WriteFailure([] { Protobuf::SerializeToBytes(ReportMessage::Account{}); }),
              "Id is required by the proto specification.");
}

// Readers match a key by its exact bytes. 8800 also decodes to 8, the key of Timestamp, but is
// treated as unknown, so the 05 after it is skipped and the timestamp stays 0.
TEST(ReportRecords, ReadersSkipUnknownFieldsAndMergeRepeatedOnes)
{
    // Field 6 as a varint and field 20 as bytes are skipped; two SendTime fields merge.
    const auto message = Protobuf::Deserialize<ReportMessage>(Hex("0a04080110020a021006"
                                                                  "3005"
                                                                  "a20102aabb"
                                                                  "1a02"
                                                                  "0809"
                                                                  "1a00"));
    ASSERT_TRUE(message.SendTime);
    // The first field gives timestamp 1 and offset 1 (zigzag 2), and the second holds only offset
    // 3 (zigzag 6). Merging replaces the offset and keeps the timestamp.
    EXPECT_EQ(*message.SendTime, (Time{1, 3, 0}));
    // Repeated sessions are appended rather than merged, and the empty 1a00 counts as one too.
    ASSERT_EQ(message.Sessions.size(), 2u);
    EXPECT_EQ(message.Sessions[0].Id, 9u);
    EXPECT_FALSE(message.Sessions[0].SessionDescField);

    // A declared field in a non-canonical two-byte key is not that field.
    EXPECT_EQ(Protobuf::Deserialize<Time>(Hex("8800"
                                              "05"))
                  .Timestamp,
              0u);
    // Field 16 of the request parameters is recognised only by its full key.
    EXPECT_EQ(Protobuf::Deserialize<ReportMessage::RequestParameters>(Hex("800104")).device_type,
              ReportMessage::RequestParameters::DeviceType::TV);
}

// Nested lengths are checked against the enclosing record, not just the input. In 1a03 1203 120161
// the session may use 3 bytes, but the description takes 2 for its key and length and 3 for its
// content. All the bytes are present, so the error names the limit and not the end of the stream.
TEST(ReportRecords, ReadersRefuseDamagedInput)
{
    const auto failureOf = [](const char* hex) -> std::string {
        try {
            Protobuf::Deserialize<ReportMessage>(Hex(hex));
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    // All three keys decode to field 0: 01 merely adds wire type 1, and 8000 is zero spelled in
    // two bytes.
    EXPECT_EQ(failureOf("00"), "Invalid field id: 0, something went wrong in the stream");
    EXPECT_EQ(failureOf("01"), "Invalid field id: 0, something went wrong in the stream");
    EXPECT_EQ(failureOf("8000"), "Invalid field id: 0, something went wrong in the stream");
    // An event whose flag byte is 2.
    EXPECT_EQ(failureOf("1a06"
                        "1a04"
                        "0801"
                        "5002"),
              "Invalid boolean value");
    // A session whose description (and its text) runs two bytes beyond the session.
    EXPECT_EQ(failureOf("1a03"
                        "1203"
                        "120161"),
              "Read past max limit");
    // A session that declares more bytes than the input holds.
    EXPECT_EQ(failureOf("1a05"
                        "0801"),
              "Unable to read beyond the end of the stream.");
    // 1b is field 3, the sessions, but with wire type 3 instead of 2, so it is not taken for a
    // session.
    EXPECT_EQ(failureOf("1b"), "Unknown wire type: 3");

    // The braces matter: QByteArray() in their place would declare a function instead of a stream.
    InputStream empty(QByteArray{});
    EXPECT_EQ(Protobuf::DeserializeLength<Time>(empty, 0), Time{});
}

TEST(ReportRecords, EventValuesAreCutAtTheirBound)
{
    // Starts as true to show that the call resets the flag and does not merely set it.
    bool truncated = true;
    EXPECT_FALSE(Extensions::ToEventValue(std::nullopt, truncated));
    EXPECT_FALSE(truncated);
    // A null QString still counts as a text: the result is present but empty, unlike for
    // std::nullopt.
    EXPECT_EQ(Extensions::ToEventValue(QString(), truncated), QByteArray());

    const QString whole(50000, QLatin1Char('a'));
    EXPECT_EQ(Extensions::ToEventValue(whole, truncated)->size(), 50000);
    EXPECT_FALSE(truncated);

    // The 50000th and 50001st bytes belong to one two-byte character: the cut falls between them.
    const QString split = QString(49999, QLatin1Char('a')) + QChar(0x00e9);
    // In UTF-8 the last character is c3 a9, which makes 49999 + 2 = 50001 bytes. The bound counts
    // bytes, so only c3 is kept and the value no longer ends in a whole character.
    const auto cut = Extensions::ToEventValue(split, truncated);
    EXPECT_TRUE(truncated);
    ASSERT_EQ(cut->size(), 50000);
    EXPECT_EQ(static_cast<unsigned char>(cut->back()), 0xc3);

    Event bare;
    bare.Location = ReportMessage::Location{};
    // This equals the 21 of the event in the first test less its three name bytes and one value
    // byte, although a location is set here.
    EXPECT_EQ(bare.EstimateEventProtobufSize(), 17);
}

TEST(ReportRecords, LocationsFromPositionsStayInRange)
{
    Extensions::Geocoordinate position;
    position.Latitude = 48.2;
    position.Longitude = 16.3;
    position.Timestamp = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC).addMSecs(900);
    position.Accuracy = 30.9;
    position.Heading = -1;
    position.Altitude = -5.5;
    const auto location = Extensions::ToLocation(position);
    // Fractions are cut towards zero: 1000.9 seconds become 1000, 30.9 becomes 30 and -5.5 becomes
    // -5, not -6. The heading of -1 becomes 0, while a negative altitude is kept.
    EXPECT_EQ(location, (ReportMessage::Location{48.2, 16.3, 1000, 30, 0, 0, -5}));
}

TEST(SessionsFile, HoldsTheSessionsAfterAZeroSendTime)
{
    const SessionsProtoSerializer serializer;
    Protobuf::OutputStream empty;
    serializer.Serialize(empty, {});
    EXPECT_EQ(empty.Bytes().toHex(), "0a06080010001800");
    InputStream emptyFile(QByteArray{});
    // A file without a single byte reads as no sessions; the absent send time is not an error.
    EXPECT_TRUE(serializer.Deserialize(emptyFile).empty());

    Protobuf::OutputStream two;
    serializer.Serialize(two, {SessionWith(1), SessionWith(2)});
    InputStream back(two.Bytes());
    const auto sessions = serializer.Deserialize(back);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[1], SessionWith(2));
}

TEST(SessionsFile, DropsOnlyWhatCouldNotBeWrittenAgain)
{
    // As a garbled file may hold them: the second session has no description, and the third
    // holds an event whose account lacks its required identifier between two sound events.
    // Kept, either would make every later save of the file fail.
    Session third = SessionWith(3);
    third.Events.resize(2);
    third.Events[0].Number = 7;
    third.Events[1].Number = 9;
    const QByteArray first = Protobuf::SerializeToBytes(SessionWith(1));
    const QByteArray thirdBytes = Protobuf::SerializeToBytes(third);
    // Needed for its length only. Both events encode to the same size, as 7 and 9 each fit in one
    // varint byte.
    const QByteArray sound = Protobuf::SerializeToBytes(third.Events[0]);
    // The sound events are the last two fields of the session: a broken one goes between them.
    const QByteArray broken = Hex("0808") + Hex("4a00"); // Number 8, an empty account
    QByteArray garbledThird = thirdBytes;
    // Stepping back over the last event and the 2 bytes of its key and length gives the place
    // between the two. Writing a length as a single char works only below 128.
    garbledThird.insert(thirdBytes.size() - sound.size() - 2, Hex("1a") + char(broken.size()) + broken);
    // 1a020802 is the second session: two bytes that hold nothing but Id 2.
    const QByteArray file = Hex("0a06080010001800") + '\x1a' + char(first.size()) + first + Hex("1a020802") +
                            '\x1a' + char(garbledThird.size()) + garbledThird;
    InputStream damaged(file);
    const auto sessions = SessionsProtoSerializer().Deserialize(damaged);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0], SessionWith(1));
    // Only the broken event is gone: the session keeps events 7 and 9 in order and equals the one
    // built above.
    EXPECT_EQ(sessions[1], third);
}

} // namespace
} // namespace Tovrin::Tessavo::DTO
