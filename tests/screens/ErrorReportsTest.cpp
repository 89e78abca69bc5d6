// Here rather than with the tests without a window: a post needs the program's event loop.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <chrono>
#include <map>

#include "platform/Application.h"
#include "services/LogSenderSystem.h"
#include "state/Config.h"
#include "support/GameTest.h"

namespace halcyon {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Form = std::map<std::string, std::string>;

// A web server on the loopback that answers every post and keeps its form, decoded.
class FormServer {
 public:
  // No port is given, so the system picks a free one and parallel runs do not collide. The check
  // is an EXPECT because a fatal assertion cannot be used in a constructor. Several connections
  // may wait behind one signal, hence the loop until none is left.
  FormServer() {
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    QObject::connect(&_server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = _server.nextPendingConnection()) {
        ++_connections;
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(*socket); });
      }
    });
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(_server.serverPort()) + "/report"; }
  int Connections() const { return _connections; }
  const std::vector<Form>& Forms() const { return _forms; }

 private:
  // Called whenever bytes arrive, which may be any slice of a request. The slices are gathered per
  // socket, and nothing is checked or answered until the blank line after the headers and the full
  // announced body are in.
  void Read(QTcpSocket& socket) {
    QByteArray& request = _requests[&socket];
    request += socket.readAll();
    const qsizetype headersEnd = request.indexOf("\r\n\r\n");
    if (headersEnd < 0) return;
    // Header names may come in any case, so they are compared in lower case, which is why the
    // expected texts below are lower case too. The body is cut from the untouched request and
    // keeps its capitals.
    const QByteArray headers = request.left(headersEnd).toLower();
    const QByteArray lengthHeader = "content-length:";
    const qsizetype lengthAt = headers.indexOf(lengthHeader) + lengthHeader.size();
    // Takes the text between the header's colon and the end of its line: "content-length: 120"
    // yields " 120", trimmed and read as 120.
    const int length = headers.mid(lengthAt, headers.indexOf("\r\n", lengthAt) - lengthAt).trimmed().toInt();
    const QByteArray body = request.mid(headersEnd + 4);
    if (body.size() < length) return;

    EXPECT_TRUE(headers.startsWith("post /report ")) << headers.toStdString();
    EXPECT_TRUE(headers.contains("content-type: application/x-www-form-urlencoded")) << headers.toStdString();
    Form& form = _forms.emplace_back();
    for (const QByteArray& field : body.split('&')) {
      const qsizetype equals = field.indexOf('=');
      // Plus signs become spaces before the percent codes are undone. In that order "a%2Bb+c"
      // gives "a+b c"; the other way round the real plus would be lost as well. Splitting at & and
      // = also comes before decoding, so those characters inside a value do not cut it.
      const auto decode = [](QByteArray text) {
        return QUrl::fromPercentEncoding(text.replace('+', ' ')).toStdString();
      };
      form[decode(field.left(equals))] = decode(field.mid(equals + 1));
    }
    socket.write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    // Closes only after the answer has been written out, as the answer's own header announced.
    socket.disconnectFromHost();
  }

  QTcpServer _server;
  // Counted apart from the forms, so a connection shows even if no complete post follows.
  int _connections = 0;
  std::map<QTcpSocket*, QByteArray> _requests;
  std::vector<Form> _forms;
};

class ErrorReportsTest : public GameTest {
 protected:
  // Real time, since the posts and their answers take it.
  static void RunEventLoop(
      std::chrono::milliseconds time, const std::function<bool()>& done = [] { return false; }) {
    // Each pass handles events for at most 10 ms and then looks at the clock and the condition
    // again. With the default condition the loop runs for the whole time given.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < time.count() && !done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  static void WaitForAnswers(const LogSenderSystem& reporter) {
    RunEventLoop(5s, [&] { return reporter.InFlight() == 0; });
    ASSERT_EQ(reporter.InFlight(), 0) << "a post was never answered nor given up";
  }

  // Builds the whole form as it should arrive. Forms are compared as complete maps, so a missing,
  // extra or differently worded field fails the test.
  static Form Report(int turn, const std::string& error) {
    return {{"entry.694412953", Application::Version() + ", turn:'" + std::to_string(turn) + "', OS:'" +
                                    Application::OperatingSystem() + "', device '" + Application::DeviceName() + "'"},
            {"entry.2056390540", error + "\n"}};
  }
};

TEST_F(ErrorReportsTest, EachDistinctErrorOfTheRunIsReportedOnceWithItsTurn) {
  FormServer server;
  LogSenderSystem reporter(server.Address(), 5s);
  // Listening starts before the launch, so an error logged on the menu is caught too.
  reporter.Initialize();
  // What the form's encoding must carry through unchanged.
  const std::string onMenu = "The menu's banner is missing: a+b=c & 100% \"Ἀθῆναι\"";
  const std::string inGame = "A district lost its workers (reported once)";

  Launch();
  Log::Error(onMenu);
  Log::Warning("The menu's music is missing");
  StartGame("sparta");
  QuietNeighbours();
  EndTurn();
  // Five identical errors over five frames, and later the menu's error a second time, must still
  // add up to two posts.
  for (int frame = 0; frame < 5; ++frame) {
    Log::Error(inGame);
    Step();
  }
  Log::Error(onMenu);
  WaitForAnswers(reporter);

  // Before a game begins the turn is given as -1. The warning has no form here, since only errors
  // are posted.
  EXPECT_THAT(server.Forms(), ElementsAre(Report(-1, onMenu), Report(26, inGame)));
  EXPECT_TRUE(TakeLog(LogType::Error, onMenu));
  EXPECT_TRUE(TakeLog(LogType::Error, inGame));
  EXPECT_TRUE(TakeLog(LogType::Warning, "music"));
}

TEST_F(ErrorReportsTest, WithoutAnAddressNothingLeavesTheMachine) {
  EXPECT_EQ(Config::ReportAddress(), "") << "as the game ships";
  FormServer server;
  LogSenderSystem reporter("", 5s);
  reporter.Initialize();
  Log::Error("The harbour silted up");
  // No condition is passed, so the full 200 ms go by and a late connection has time to show.
  RunEventLoop(200ms);
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_TRUE(TakeLog(LogType::Error, "The harbour silted up"));
}

TEST_F(ErrorReportsTest, AnUnreachableAddressNeverHoldsUpAFrame) {
  std::string closedPort;
  {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The server closes at the end of this block, which leaves a well-formed address whose port
    // nobody listens on.
    closedPort = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/report";
  }
  // Nothing ever answers there, not even a refusal.
  const std::string blackHole = "http://10.255.255.1/report";
  // A name that no server resolves, and the first secure post of the run.
  const std::string nowhereSecure = "https://reports.halcyon.invalid/report";
  for (const std::string& address : {nowhereSecure, closedPort, blackHole}) {
    LogSenderSystem reporter(address, 300ms);
    reporter.Initialize();
    for (int frame = 0; frame < 3; ++frame) {
      // Frame and address make each text different. A repeated error is posted only once, so
      // identical texts would leave the count below unchanged.
      const std::string error = "An aqueduct broke in frame " + std::to_string(frame) + " towards " + address;
      // Compared with the count just before, not with the frame number, since an earlier post may
      // already have failed and left.
      const int before = reporter.InFlight();
      Log::Error(error);
      // Handed to the network and left there: the frame goes on before any answer or refusal can have come.
      EXPECT_EQ(reporter.InFlight(), before + 1) << address;
      Step();
      QCoreApplication::processEvents();
      EXPECT_TRUE(TakeLog(LogType::Error, error));
    }
    // Posts that get no reply are given up after the reporter's 300 ms, well inside the five
    // seconds waited here.
    WaitForAnswers(reporter);
  }

  // Still on its way as the program ends, and dropped.
  LogSenderSystem reporter(blackHole, 30s);
  reporter.Initialize();
  Log::Error("The last ship sank");
  QCoreApplication::processEvents();
  EXPECT_EQ(reporter.InFlight(), 1);
  EXPECT_TRUE(TakeLog(LogType::Error, "The last ship sank"));
}

}  // namespace
}  // namespace halcyon
