"""An HTTP server of the test's own on a loopback port: the paths it is told of get the test's
answers, and every other request goes on to the stand-in and comes back as the stand-in gave it."""

import http.client
import http.server
import threading
import time
import urllib.parse

from outside.tree import wait_until

# Headers of a forwarded answer that describe its framing, which the server writes anew.
_FRAMING = ("transfer-encoding", "content-length", "connection", "keep-alive")


class Exchange:
    """One request at the server, as the program sent it, and how its answer went."""

    def __init__(self, method, target, body):
        self.method = method
        self.target = target
        self.path = urllib.parse.urlsplit(target).path
        self.body = body
        self.answered = threading.Event()   # set once the whole answer is written
        self.cut = threading.Event()        # set when the program closed before it had all

    def __repr__(self):
        return f"{self.method} {self.target[:120]}"


class Server:
    """`Server(forward)`: forward is the stand-in's host (http://127.0.0.1:PORT).

    `answer(path, respond)` makes `respond(exchange, writer)` answer the requests of that path;
    `respond` may call `exchange.forwarded()` for the stand-in's answer. `host` is the server's
    address for Program(host=...); `exchanges` lists every request in order.
    """

    def __init__(self, forward):
        self.forward = urllib.parse.urlsplit(forward)
        self.answers = {}
        self.exchanges = []
        self._lock = threading.Lock()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *arguments):  # noqa: D102 (quiet)
                pass

            def _handle(self):
                length = int(self.headers.get("Content-Length") or 0)
                exchange = Exchange(self.command, self.path, self.rfile.read(length) if length else b"")
                exchange.forwarded = lambda: server._forwarded(exchange, self.headers)
                with server._lock:
                    server.exchanges.append(exchange)
                    respond = server.answers.get(exchange.path)
                try:
                    if respond is None:
                        Writer(self).whole(*exchange.forwarded())
                    else:
                        respond(exchange, Writer(self))
                    self.wfile.flush()
                    exchange.answered.set()
                except (BrokenPipeError, ConnectionResetError):
                    exchange.cut.set()
                    self.close_connection = True

            do_GET = do_POST = do_PUT = do_HEAD = _handle

        self._http = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self._http.daemon_threads = True
        self._own = f"127.0.0.1:{self._http.server_address[1]}"
        self.host = f"http://{self._own}"
        self._thread = threading.Thread(target=self._http.serve_forever, daemon=True)
        self._thread.start()

    def answer(self, path, respond):
        with self._lock:
            self.answers[path] = respond

    def requests(self, path):
        with self._lock:
            return [exchange for exchange in self.exchanges if exchange.path == path]

    def wait_request(self, path, count=1, timeout=20.0):
        """Waits for the `count`th request of that path and returns it."""
        return wait_until(lambda: len(self.requests(path)) >= count and self.requests(path)[count - 1],
                          lambda: f"no request {count} of {path}; there: {self.exchanges[-20:]}", timeout)

    def _forwarded(self, exchange, headers):
        """The stand-in's answer to the request: (status, headers, body)."""
        connection = http.client.HTTPConnection(self.forward.hostname, self.forward.port, timeout=30)
        try:
            # Asked without packing, so that the answer can be read: the stand-in names itself as
            # the host of every later request, and the program is to ask here instead.
            sent = {key: value for key, value in headers.items()
                    if key.lower() not in ("host", "accept-encoding", *_FRAMING)}
            connection.request(exchange.method, exchange.target, body=exchange.body or None, headers=sent)
            answer = connection.getresponse()
            body = answer.read().replace(self.forward.netloc.encode(), self._own.encode())
            kept = [(key, value) for key, value in answer.getheaders() if key.lower() not in _FRAMING]
            return answer.status, kept, body
        finally:
            connection.close()

    def stop(self):
        self._http.shutdown()
        self._http.server_close()


class Writer:
    """Writes one answer: whole, or in pieces as the test decides."""

    def __init__(self, handler):
        self.handler = handler

    def head(self, status, headers=(), length=None):
        self.handler.send_response(status)
        for key, value in headers:
            self.handler.send_header(key, value)
        if length is not None:
            self.handler.send_header("Content-Length", str(length))
        self.handler.end_headers()

    def whole(self, status, headers, body):
        self.head(status, headers, len(body))
        self.handler.wfile.write(body)

    def json(self, body, status=200):
        body = body if isinstance(body, bytes) else body.encode("utf-8")
        self.whole(status, [("Content-Type", "application/json; charset=utf-8")], body)

    def piece(self, data):
        self.handler.wfile.write(data)
        self.handler.wfile.flush()

    def drip(self, body, size, pause):
        """`body` with its declared length, `size` bytes every `pause` seconds."""
        for start in range(0, len(body), size):
            self.piece(body[start:start + size])
            time.sleep(pause)
