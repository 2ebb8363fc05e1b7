#pragma once

#include <windows.h>

#include <uiautomation.h>

#include <optional>
#include <string>
#include <vector>

namespace korvanta::uia {

// An element of the UI Automation tree as a screen reader reaches it from another process,
// through the core's C interface (Wine's COM client leaves most of its getters unimplemented). The
// element owns its node.
class Element {
  public:
    explicit Element(HUIANODE node) : node_(node) {}
    ~Element();
    Element(Element&& other) noexcept;
    Element& operator=(Element&& other) noexcept;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The element of the shown top-level window with this caption, if there is one.
    static std::optional<Element> ofWindowCaptioned(const std::wstring& caption);
    // The element of the first node in a cache request's data, as UiaNavigate and event callbacks
    // hand nodes over.
    static std::optional<Element> firstIn(SAFEARRAY* requestedData);

    // A property's value when the element gives one of that type; none when it gives none, or the
    // property is one that the core does not serve.
    std::optional<std::wstring> text(PROPERTYID property) const;
    std::optional<int> number(PROPERTYID property) const;
    std::optional<bool> flag(PROPERTYID property) const;

    // Its children in the raw view, the whole tree as the provider gives it, in the provider's
    // order.
    std::vector<Element> children() const;

    HUIANODE node() const { return node_; }

  private:
    std::optional<Element> navigate(NavigateDirection direction) const;

    HUIANODE node_;
};

// Asks for each element itself, with no properties cached: the view of every element.
UiaCacheRequest elementOnlyRequest();

} // namespace korvanta::uia
