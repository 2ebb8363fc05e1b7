#include "tests/windows/uia_element.h"

#include <utility>

namespace korvanta::uia {

namespace {

UiaCondition everyElement{ConditionType_True};

// A property's value, cleared as it goes out of scope.
struct PropertyValue {
    VARIANT value;
    PropertyValue(HUIANODE node, PROPERTYID property) {
        VariantInit(&value);
        if (FAILED(UiaGetPropertyValue(node, property, &value))) {
            VariantClear(&value);
        }
    }
    ~PropertyValue() { VariantClear(&value); }
    PropertyValue(const PropertyValue&) = delete;
    PropertyValue& operator=(const PropertyValue&) = delete;
};

} // namespace

UiaCacheRequest elementOnlyRequest() {
    UiaCacheRequest request{};
    request.pViewCondition = &everyElement;
    request.Scope = TreeScope_Element;
    request.automationElementMode = AutomationElementMode_Full;
    return request;
}

Element::~Element() {
    if (node_ != nullptr) {
        UiaNodeRelease(node_);
    }
}

Element::Element(Element&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}

Element& Element::operator=(Element&& other) noexcept {
    std::swap(node_, other.node_);
    return *this;
}

std::optional<Element> Element::ofWindowCaptioned(const std::wstring& caption) {
    const HWND window = FindWindowW(nullptr, caption.c_str());
    HUIANODE node = nullptr;
    if (window == nullptr || !IsWindowVisible(window) || FAILED(UiaNodeFromHandle(window, &node)) ||
        node == nullptr) {
        return std::nullopt;
    }
    return Element(node);
}

std::optional<Element> Element::firstIn(SAFEARRAY* requestedData) {
    LONG first[2] = {0, 0};
    VARIANT value;
    VariantInit(&value);
    HUIANODE node = nullptr;
    if (requestedData == nullptr || FAILED(SafeArrayGetElement(requestedData, first, &value))) {
        return std::nullopt;
    }
    const HRESULT found = UiaHUiaNodeFromVariant(&value, &node);
    VariantClear(&value);
    if (FAILED(found) || node == nullptr) {
        return std::nullopt;
    }
    return Element(node);
}

std::optional<std::wstring> Element::text(PROPERTYID property) const {
    const PropertyValue got(node_, property);
    if (V_VT(&got.value) != VT_BSTR) {
        return std::nullopt;
    }
    const BSTR text = V_BSTR(&got.value);
    return text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

std::optional<int> Element::number(PROPERTYID property) const {
    const PropertyValue got(node_, property);
    if (V_VT(&got.value) != VT_I4) {
        return std::nullopt;
    }
    return static_cast<int>(V_I4(&got.value));
}

std::optional<bool> Element::flag(PROPERTYID property) const {
    const PropertyValue got(node_, property);
    if (V_VT(&got.value) != VT_BOOL) {
        return std::nullopt;
    }
    return V_BOOL(&got.value) != VARIANT_FALSE;
}

std::vector<Element> Element::children() const {
    std::vector<Element> children;
    for (auto child = navigate(NavigateDirection_FirstChild); child;) {
        auto next = child->navigate(NavigateDirection_NextSibling);
        children.push_back(std::move(*child));
        child = std::move(next);
    }
    return children;
}

std::optional<Element> Element::navigate(NavigateDirection direction) const {
    UiaCacheRequest request = elementOnlyRequest();
    SAFEARRAY* found = nullptr;
    BSTR treeStructure = nullptr;
    const HRESULT navigated =
        UiaNavigate(node_, direction, &everyElement, &request, &found, &treeStructure);
    SysFreeString(treeStructure);
    std::optional<Element> element;
    if (SUCCEEDED(navigated)) {
        element = firstIn(found);
    }
    SafeArrayDestroy(found);
    return element;
}

} // namespace korvanta::uia
