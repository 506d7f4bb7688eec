#pragma once

// The XML form of a record, declared once as a member table:
//
//     inline auto DescribeXml(XmlTag<Host>)
//     {
//         return XmlRecord<Host>(XmlAttribute("type", &Host::Type), XmlText(&Host::Value));
//     }
//
// Elements and attributes that the table does not name are skipped; a missing one leaves its member
// as it was (absent). Whitespace-only text is ignored.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QXmlStreamReader>

#include "base/Globalization/Decimal.h"
#include "platform/Errors.h"

namespace Tovrin::Serialization {

/// XML that is not well formed, has a document type declaration, or does not fit the record.
class XmlReadException : public FormatException
{
public:
    using FormatException::FormatException;
};

template <class T> struct XmlTag
{};
template <class T>
concept XmlRecordType = requires { DescribeXml(XmlTag<T>{}); };

/// Elements nested deeper than this fail the read (XmlReadException): the reader keeps every open
/// element, so that an answer of elements never closed would cost many times its size.
inline constexpr int MaxXmlDepth = 256;

/// The text of an element, its children skipped and whitespace-only pieces ignored.
QString ReadXmlText(QXmlStreamReader& reader);
/// The text of an element and of everything inside it, as QXmlStreamReader::readElementText
/// with its children included gives it, within MaxXmlDepth.
QString ReadXmlTextContent(QXmlStreamReader& reader);
/// Skips the current element and everything inside it, as QXmlStreamReader::skipCurrentElement
/// does, within MaxXmlDepth.
void SkipXmlElement(QXmlStreamReader& reader);
[[noreturn]] void FailXml(const QXmlStreamReader& reader, const std::string& message);

template <class T> struct XmlCodec;

template <> struct XmlCodec<QString>
{
    static void FromText(QString& value, const QString& text, const QXmlStreamReader&) { value = text; }
};
/// XML Schema booleans: true, false, 1, 0.
template <> struct XmlCodec<bool>
{
    static void FromText(bool& value, const QString& text, const QXmlStreamReader& reader);
};
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct XmlCodec<T>
{
    static void FromText(T& value, const QString& text, const QXmlStreamReader& reader)
    {
        bool ok = false;
        const qlonglong number = text.trimmed().toLongLong(&ok);
        if (!ok || number < qlonglong(std::numeric_limits<T>::min()) ||
            qulonglong(number) > qulonglong(std::numeric_limits<T>::max()))
            FailXml(reader, "\"" + text.toStdString() + "\" is not a valid integer");
        value = T(number);
    }
};
template <> struct XmlCodec<Globalization::Decimal>
{
    static void FromText(Globalization::Decimal& value, const QString& text, const QXmlStreamReader& reader);
};

class XmlRecordInfo;
template <class R> const XmlRecordInfo& XmlRecordOf();
void ReadXmlRecord(const XmlRecordInfo& info, void* record, QXmlStreamReader& reader);

template <XmlRecordType R> struct XmlCodec<R>
{
    static void ReadElement(R& value, QXmlStreamReader& reader)
    {
        ReadXmlRecord(XmlRecordOf<R>(), &value, reader);
    }
};

namespace Detail {
template <class T>
concept XmlText = requires(T& value, const QString& text, const QXmlStreamReader& reader) {
    XmlCodec<T>::FromText(value, text, reader);
};
template <class T> struct XmlValue
{
    static void FromText(T& value, const QString& text, const QXmlStreamReader& reader)
    {
        XmlCodec<T>::FromText(value, text, reader);
    }
    static void ReadElement(T& value, QXmlStreamReader& reader)
    {
        if constexpr (XmlText<T>)
            XmlCodec<T>::FromText(value, ReadXmlText(reader), reader);
        else
            XmlCodec<T>::ReadElement(value, reader);
    }
};
template <class T> struct XmlValue<std::optional<T>>
{
    static void FromText(std::optional<T>& value, const QString& text, const QXmlStreamReader& reader)
    {
        XmlValue<T>::FromText(value.emplace(), text, reader);
    }
    static void ReadElement(std::optional<T>& value, QXmlStreamReader& reader)
    {
        XmlValue<T>::ReadElement(value.emplace(), reader);
    }
};
template <class T> struct XmlValue<std::vector<T>>
{
    static void Add(std::vector<T>& list, QXmlStreamReader& reader)
    {
        XmlValue<T>::ReadElement(list.emplace_back(), reader);
    }
};
template <class T> struct XmlValue<std::optional<std::vector<T>>>
{
    static void Add(std::optional<std::vector<T>>& list, QXmlStreamReader& reader)
    {
        if (!list)
            list.emplace();
        XmlValue<std::vector<T>>::Add(*list, reader);
    }
};
} // namespace Detail

class XmlMemberInfo
{
public:
    enum class Kind
    {
        Attribute,
        Text,
        Element,
        List,
    };
    XmlMemberInfo(Kind kind, QString name, QString itemName)
        : kind(kind)
        , name(std::move(name))
        , itemName(std::move(itemName))
    {}
    virtual ~XmlMemberInfo() = default;
    /// An attribute's or the record's own text.
    virtual void FromText(void* record, const QString& text, const QXmlStreamReader& reader) const = 0;
    /// A child element (or, for a list, one item element).
    virtual void ReadElement(void* record, QXmlStreamReader& reader) const = 0;
    /// The start of a list's wrapper: the list exists even when it has no item.
    virtual void BeginList(void* record) const = 0;

    Kind kind;
    QString name;
    QString itemName; ///< lists: the item element inside the wrapper element `name`
};

class XmlRecordInfo
{
public:
    std::vector<std::unique_ptr<XmlMemberInfo>> members;
    QString root; ///< the root element's name, for a record read as a whole document
};

template <class R, class M, XmlMemberInfo::Kind K> class XmlMember final : public XmlMemberInfo
{
public:
    XmlMember(QString name, QString itemName, M R::* pointer)
        : XmlMemberInfo(K, std::move(name), std::move(itemName))
        , _pointer(pointer)
    {}
    void FromText(void* record, const QString& text, const QXmlStreamReader& reader) const override
    {
        if constexpr (K == Kind::Attribute || K == Kind::Text)
            Detail::XmlValue<M>::FromText(Member(record), text, reader);
    }
    void ReadElement(void* record, QXmlStreamReader& reader) const override
    {
        if constexpr (K == Kind::Element)
            Detail::XmlValue<M>::ReadElement(Member(record), reader);
        else if constexpr (K == Kind::List)
            Detail::XmlValue<M>::Add(Member(record), reader);
    }
    void BeginList(void* record) const override
    {
        if constexpr (K == Kind::List) {
            auto& list = Member(record);
            if constexpr (requires { list.emplace(); }) {
                if (!list)
                    list.emplace();
            }
        }
    }

private:
    M& Member(void* record) const { return static_cast<R*>(record)->*_pointer; }
    M R::* _pointer;
};

template <class R, class M, XmlMemberInfo::Kind K> struct XmlSpec
{
    QString name;
    QString itemName;
    M R::* pointer;
};

template <class R, class M>
XmlSpec<R, M, XmlMemberInfo::Kind::Attribute> XmlAttribute(QString name, M R::* pointer)
{
    return {std::move(name), {}, pointer};
}
template <class R, class M> XmlSpec<R, M, XmlMemberInfo::Kind::Text> XmlText(M R::* pointer)
{
    return {{}, {}, pointer};
}
template <class R, class M>
XmlSpec<R, M, XmlMemberInfo::Kind::Element> XmlElement(QString name, M R::* pointer)
{
    return {std::move(name), {}, pointer};
}
/// `<wrapper><item/><item/></wrapper>`: a list of items; a missing wrapper leaves the list as it was.
template <class R, class M>
XmlSpec<R, M, XmlMemberInfo::Kind::List> XmlList(QString wrapper, QString item, M R::* pointer)
{
    return {std::move(wrapper), std::move(item), pointer};
}

template <class R> class XmlRecord
{
public:
    template <class... Specs> explicit XmlRecord(Specs... specs) { (Add(std::move(specs)), ...); }
    /// The name of the root element when the record is a whole document.
    XmlRecord Root(QString name) &&
    {
        _info.root = std::move(name);
        return std::move(*this);
    }
    XmlRecordInfo& Info() { return _info; }

private:
    template <class M, XmlMemberInfo::Kind K> void Add(XmlSpec<R, M, K> spec)
    {
        _info.members.push_back(std::make_unique<XmlMember<R, M, K>>(std::move(spec.name),
                                                                     std::move(spec.itemName), spec.pointer));
    }
    XmlRecordInfo _info;
};

template <class R> const XmlRecordInfo& XmlRecordOf()
{
    static auto record = DescribeXml(XmlTag<R>{});
    return record.Info();
}

/// Reads one XML document whose root element is the record's root; a document type declaration,
/// another root, malformed XML or a value that does not fit throws XmlReadException.
void ReadXmlDocument(const XmlRecordInfo& info, void* record, const QString& text);

template <class R> R ReadXml(const QString& text)
{
    R record{};
    ReadXmlDocument(XmlRecordOf<R>(), &record, text);
    return record;
}

} // namespace Tovrin::Serialization
