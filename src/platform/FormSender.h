#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace halcyon {

// Posts web forms and forgets them: nothing waits for the answer, which is never read, and a failure is neither told
// nor tried again. Whatever is still on its way when the sender dies is dropped.
class FormSender {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // Long enough for a slow line, short enough that a post to nowhere does not linger for the whole run.
  static constexpr std::chrono::milliseconds DefaultTimeout{30'000};

  // The address is the one that the posts will go to.
  explicit FormSender(std::string_view address, std::chrono::milliseconds timeout = DefaultTimeout);
  FormSender(const FormSender&) = delete;
  FormSender& operator=(const FormSender&) = delete;
  ~FormSender();

  // Posts the fields as application/x-www-form-urlencoded. A program without an event loop sends nothing.
  void Post(const std::string& address, const Fields& fields);
  // Posts neither answered nor given up yet.
  int InFlight() const { return _inFlight; }

  // Every byte but letters, digits and -._~ is escaped, so that a "+" or "&" in a value stays itself.
  static std::string Encode(const Fields& fields);

 private:
  std::chrono::milliseconds _timeout;
  std::unique_ptr<QNetworkAccessManager> _network;
  int _inFlight = 0;
};

}  // namespace halcyon
