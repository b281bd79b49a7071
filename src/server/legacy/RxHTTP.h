/// The transport that came before `NetMgr`: it posts a form and passes every outcome to one shared stream.
#pragma once

#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/reactive/Observable.h"
#include "platform/scene/Component.h"

namespace glacet {

struct Protocol {
    std::string EndPoint;
    std::string ParamName;
};

class RxHTTP final : public Component {
public:
    struct Exchange {
        HttpRequest request;
        HttpResponse response;
        int index = 0;
    };

    /// The stream is that of all requests.
    Observable<Exchange>& Send(const std::string& url, const FormFields& fields);

private:
    Subject<Exchange> _exchanges;
    int _index = 1;
};

}  // namespace glacet
