#pragma once

#include "platform/scene/Component.h"

namespace pelto {

/// A screen that belongs to an outside service. It lies over the whole game and outlives scene changes until its
/// "Close" handler or the back key closes it. A subclass names its template in `TemplateName`.
class ServiceView : public Component {
public:
    /// Null when the template is missing. A view of that kind that is already open is closed first.
    template <class View>
    static View* Open(Action onClosed = {}) {
        if (View* open = Scene::Find<View>()) {
            open->Close();
        }
        View* view = Scene::Instantiate<View>(Template::Named(View::TemplateName));
        if (view) {
            view->Object().KeepAcrossScenes();
            view->_onClosed = std::move(onClosed);
        }
        return view;
    }

    void DescribeHandlers(Handlers& handlers) override;
    void OnUpdate() override;

    void Close();

private:
    Action _onClosed;
};

}  // namespace pelto
