#pragma once
// Result codes, interface identifiers and the small scalar types of the host's object model.
#include <cstdint>
#include <cstring>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);

// Host results are judged by their sign only.
inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

struct IID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
static_assert(sizeof(IID) == 16, "an interface identifier is two words");
// Two words compared in place: every interface query compares identifiers.
inline bool operator==(const IID& a, const IID& b) {
  std::uint64_t x[2], y[2];
  std::memcpy(x, &a, sizeof x);
  std::memcpy(y, &b, sizeof y);
  return x[0] == y[0] && x[1] == y[1];
}
inline bool operator!=(const IID& a, const IID& b) { return !(a == b); }

// Kinds of classes (ENUMTypeOfClass) as the host numbers them.
enum ENUMTypeOfClass : int {
  ORKTypeOfClass_Unknown = 0,
  ORKTypeOfClass_Implementation = 1,  // a component class, registered with late type "ORKNull"
  ORKTypeOfClass_Interface = 3,
  ORKTypeOfClass_Factory = 4,  // an editor factory, registered against a late type
  ORKTypeOfClass_Adapter = 7,  // the meta-class of an interface adapter (TIE)
};
