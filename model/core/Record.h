#pragma once
/* The record declaration: each property is written once, in one list, in declaration order.

     class UserHeader : public ModelBase {
     #define UserHeader_PROPERTIES(PROP, FIELD, GETTER) \
         PROP(int32_t, userId)                          \
         PROP(int32_t, headerId)
         GLIM_RECORD(UserHeader, ModelBase, UserHeader_PROPERTIES)
     };

   PROP(T, name): a bag kind T lives in the bag (a slot of the record: the bytes of T and a kind byte,
     a text in a Value) and raises the change event;
     a Ptr<...> T (record, list, Dictionary, JsonData) is a plain member. Accessors: T name() const,
     void name(const T&).
   FIELD(T, name): a plain member of a bag kind, without event.
   GETTER(T, name): a read-only property computed by `T name() const`, which the class defines.
   The list expands into accessors and storage. The class descriptor (StaticClass) is compiled once,
   where GLIM_DEFINE_RECORD(UserHeader) stands, and built on first use after its base's, so no
   static-initialisation order matters. Base must be the nearest record base, and the class must
   not be abstract unless it is declared with GLIM_ABSTRACT_RECORD: both are compile errors. */
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/core/IObjectBase.h"
#include "model/core/ObjectBase.h"
#include "model/core/TypeOf.h"

namespace Zentro::Glimmark::Model {

namespace detail {
// Storage of a PROP that lives in the bag, a distinct type per property: a scalar in the bytes of
// its kind (an enumeration as its integer), a text as a Value.
template <class S, uint16_t I>
struct BagMember {
    S v{};
};
template <class T>
struct SlotStoreOf {
    using type = T;
};
template <>
struct SlotStoreOf<std::string> {
    using type = Value;
};
template <class T>
requires std::is_enum_v<T>
struct SlotStoreOf<T> {
    using type = std::underlying_type_t<T>;
};

template <class T, uint16_t I>
struct PropMemberOf {
    using type = T;
};
template <BagType T, uint16_t I>
struct PropMemberOf<T, I> {
    using type = BagMember<typename SlotStoreOf<T>::type, I>;
};
template <class T, uint16_t I>
using PropMember = typename PropMemberOf<T, I>::type;

template <class T>
inline constexpr bool kScalarBag = BagType<T> && !std::is_same_v<T, std::string>;

// The kind byte of the scalar property at `index`: the number of scalar bag properties before it.
template <size_t N>
constexpr uint16_t SlotOf(const bool (&isScalar)[N], uint16_t index) {
    uint16_t n = 0;
    for (uint16_t i = 0; i < index; ++i) n += isScalar[i] ? 1 : 0;
    return n;
}
// The kind bytes of one level's scalar properties (nothing for none).
struct NoKinds {};
template <size_t N>
using SlotKinds = std::conditional_t<N == 0, NoKinds, std::array<ValueKind, N>>;
// Whether a plain member holds the same as another: a scalar bitwise (NaN equals itself, -0 is
// not +0), anything else (texts, pointers by identity) by ==.
template <class T>
bool SameField(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}
// Whether the property at `index` of a level is left out of a comparison.
constexpr bool Skips(uint32_t skip, uint16_t index) { return index < 32 && ((skip >> index) & 1) != 0; }
// Byte I of a level's kinds, a template so that a level without scalars never looks into NoKinds.
template <uint16_t I, class Kinds>
constexpr auto& KindByte(Kinds& kinds) {
    return kinds[I];
}

// The nearest record base of a class, found the way overload resolution ranks derived-to-base
// conversions: every record declares a probe for its own pointer type, found by argument-dependent
// lookup and excluded for the class asked about. void for the root.
template <class X>
struct Excluding {};  // declared in ObjectBase.h
inline void* NearestRecordProbe_(const void*, ...) { return nullptr; }
template <class Cls>
using NearestRecord =
    std::remove_pointer_t<decltype(NearestRecordProbe_(static_cast<Cls*>(nullptr), Excluding<Cls>{}))>;

// Whether copying a member of type T as it is does what reading and writing the property does: a
// bag kind, or a pointer whose boxing keeps it as it is (not an interface, which goes through a
// cast to a record and back). `Using` only defers the test to its use, where the pointee is complete.
template <class T, class Using>
constexpr bool CopiesAsIs() {
    if constexpr (BagType<T>)
        return true;
    else if constexpr (Boxing<T>::kIsRecord)
        return std::is_base_of_v<ObjectBase, typename IsPtr<T>::Pointee>;
    else
        return true;
}

// The element name in a template record's class name: the record's class, or the bag kind.
template <class T>
std::string ArgumentName() {
    if constexpr (requires { detail::IsPtr<T>::Pointee::StaticClass(); })
        return std::string(detail::IsPtr<T>::Pointee::StaticClass().name());
    else
        return std::string(TypeOf<T>().name);
}
}  // namespace detail

template <class Cls>
struct ClassBuilder {
    template <class Base>
    static const ClassInfo* BaseOf() {
        if constexpr (std::is_void_v<Base>)
            return nullptr;
        else
            return &Base::StaticClass();
    }

    static ObjectPtr Make() { return std::make_shared<Cls>(); }
    static bool IsKindOf(const ObjectBase& o) {
        if constexpr (std::is_same_v<Cls, ObjectBase>)
            return true;
        else
            return dynamic_cast<const Cls*>(&o) != nullptr;
    }

    static ClassInfo Build(std::string name) {
        static_assert(std::is_same_v<typename Cls::Super, detail::NearestRecord<Cls>>,
                      "the declared base of a record must be its nearest record base");
        constexpr bool kAbstract = Cls::kAbstract_;
        static_assert(kAbstract || !std::is_abstract_v<Cls>,
                      "a record that is not declared abstract leaves a pure virtual member unimplemented "
                      "(a misspelt accessor?); declare it with GLIM_ABSTRACT_RECORD if it is meant to be");
        static_assert(kAbstract || std::is_abstract_v<Cls> || std::is_default_constructible_v<Cls>,
                      "a record must be default constructible");
        return ClassInfo(std::move(name), BaseOf<typename Cls::Super>(), kAbstract ? nullptr : &Make, &IsKindOf,
                         std::is_base_of_v<IObjectBase, Cls>, Cls::template DescribeProperties_<ClassBuilder>(),
                         Cls::kPlainObject_);
    }

    // Whether CopyStorage copies each declared property of the class and its bases as reading and
    // writing it does, provided no property is redeclared (compare StoredCount with the descriptor).
    static constexpr bool CopiesAsIs() {
        if constexpr (std::is_same_v<Cls, ObjectBase>)
            return true;
        else
            return !Cls::kPlainObject_ && Cls::template CopiesAsIs_<Cls>() &&
                   ClassBuilder<typename Cls::Super>::CopiesAsIs();
    }
    // The declared properties of the class and its bases, counted level by level; the descriptor has
    // as many exactly when no level redeclares a name of a base (and the class is no plain object).
    static constexpr size_t StoredCount() {
        if constexpr (std::is_same_v<Cls, ObjectBase>)
            return 1;  // tid
        else
            return Cls::kPropertyCount_ + ClassBuilder<typename Cls::Super>::StoredCount();
    }
    // Whether this level's declared storage (not its bases') is the same in a and b, so that a
    // storage copy from b would change nothing of it in a: scalar slots by kind byte and, where the
    // declared kind is held, its bytes; texts by kind and content; plain members by SameField. The
    // properties whose index within the level (their place in its list) has its bit set in `skip`
    // are left out. The root level compares `tid` and the values of another kind that slots hold.
    static bool SameOwnStorage(const Cls& a, const Cls& b, uint32_t skip = 0) {
        if constexpr (std::is_same_v<Cls, ObjectBase>)
            return ObjectBase::SameRootStorage(a, b);
        else
            return Cls::SameOwnStorage_(a, b, skip);
    }
    // Copies the declared storage of every level, the class's own up to the root's `tid` (never the
    // extras: events, overflow entries and extension values stay the target's).
    static void CopyStorage(Cls& to, const Cls& from) {
        if constexpr (std::is_same_v<Cls, ObjectBase>) {
            ObjectBase::CopyRootStorage(to, from);
        } else {
            Cls::CopyOwnStorage_(to, from);
            ClassBuilder<typename Cls::Super>::CopyStorage(to, from);
        }
    }

    // Entries of the constant table (ended by an empty entry): data, so that a descriptor compiles
    // to a table and a few thunks.
    // A bag kind lives in a slot of the record; any other type is a plain member.
    template <class T, uint16_t Index, auto Member>
    static constexpr PropertyEntry Prop(std::string_view name) {
        if constexpr (BagType<T>)
            return {name, &TypeOf<T>, PropertyStorage::Bag, &Place<Index, Member>, nullptr, nullptr};
        else
            return Field<T, Member>(name);
    }
    template <class T, auto Member>
    static constexpr PropertyEntry Field(std::string_view name) {
        return {name, &TypeOf<T>, PropertyStorage::Field, nullptr, &GetField<T, Member>, &SetField<T, Member>};
    }
    template <class T, auto Getter>
    static constexpr PropertyEntry Computed(std::string_view name) {
        return {name, &TypeOf<T>, PropertyStorage::Computed, nullptr, &GetComputed<T, Getter>, nullptr};
    }

private:
    template <uint16_t Index, auto Member>
    static SlotPlace Place(ObjectBase& o) {
        Cls& c = static_cast<Cls&>(o);
        auto& m = c.*Member;
        if constexpr (std::is_same_v<decltype(m.v), Value>) {
            return {&m.v, nullptr};
        } else {
            constexpr uint16_t kKind = Cls::KindOf_(Index);
            return {&m.v, &c.kinds_[kKind]};
        }
    }
    template <class T, auto Member>
    static PropertyValue GetField(const ObjectBase& o) {
        return Boxing<T>::Box(static_cast<const Cls&>(o).*Member);
    }
    template <class T, auto Member>
    static void SetField(ObjectBase& o, PropertyValue&& v) {
        if (!Boxing<T>::Unbox(std::move(v), static_cast<Cls&>(o).*Member)) detail::FailPropertyWrite(o);
    }
    template <class T, auto Getter>
    static PropertyValue GetComputed(const ObjectBase& o) {
        return Boxing<T>::Box((static_cast<const Cls&>(o).*Getter)());
    }
};

}  // namespace Zentro::Glimmark::Model

// ---- expansion pieces (one list entry each) ----
#define GLIM_REC_INDEX_(T, name) kIndex_##name,
#define GLIM_REC_ISSCALAR_(T, name) ::Zentro::Glimmark::Model::detail::kScalarBag<T>,
#define GLIM_REC_NOTBAG_(T, name) false,
#define GLIM_REC_SKIP_(T, name)

// Checked before anything else uses the type, so that these texts are the first error.
#define GLIM_REC_CHECK_PROP_(T, name)                         \
    static_assert(::Zentro::Glimmark::Model::PropertyType<T>, \
                  "property " #name ": a property is a bag kind or a Ptr to a record, list, Dictionary or JsonData");
#define GLIM_REC_CHECK_FIELD_(T, name) \
    static_assert(::Zentro::Glimmark::Model::BagType<T>, "FIELD " #name ": a plain field is of a bag kind");

#define GLIM_REC_PROP_STORAGE_(T, name) ::Zentro::Glimmark::Model::detail::PropMember<T, kIndex_##name> name##_{};
#define GLIM_REC_FIELD_STORAGE_(T, name) T name##_{};

#define GLIM_REC_PROP_ACCESSORS_(T, name)                  \
    T name() const { return GetProp_<T>(name##_, #name); } \
    void name(const T& value) { SetProp_<T>(name##_, value, #name); }
#define GLIM_REC_FIELD_ACCESSORS_(T, name) \
    T name() const { return name##_; }     \
    void name(const T& value) { name##_ = value; }
#define GLIM_REC_GETTER_DECL_(T, name) T name() const;

#define GLIM_REC_COPIES_AS_IS_(T, name) &&::Zentro::Glimmark::Model::detail::CopiesAsIs<T, X_>()
#define GLIM_REC_COPY_MEMBER_(T, name) to.name##_ = from.name##_;
#define GLIM_REC_SAME_MEMBER_(T, name) \
    &&(::Zentro::Glimmark::Model::detail::Skips(skip, kIndex_##name) || SameMember_(a, b, a.name##_, b.name##_))

#define GLIM_REC_DESCRIBE_PROP_(T, name) Builder_::template Prop<T, kIndex_##name, &Self::name##_>(#name),
#define GLIM_REC_DESCRIBE_FIELD_(T, name) Builder_::template Field<T, &Self::name##_>(#name),
#define GLIM_REC_DESCRIBE_GETTER_(T, name) Builder_::template Computed<T, &Self::name>(#name),

// The body shared by every record declaration; `abstract` says whether the class may be abstract.
#define GLIM_RECORD_BODY_(Cls, Base, LIST, abstract)                                                                  \
public:                                                                                                               \
    using Self = Cls;                                                                                                 \
    using Super = Base;                                                                                               \
    static constexpr bool kAbstract_ = abstract;                                                                      \
                                                                                                                      \
private:                                                                                                              \
    LIST(GLIM_REC_CHECK_PROP_, GLIM_REC_CHECK_FIELD_, GLIM_REC_CHECK_PROP_)                                           \
    template <class>                                                                                                  \
    friend struct ::Zentro::Glimmark::Model::ClassBuilder;                                                            \
    template <class X_>                                                                                               \
    requires(!std::is_same_v<X_, Cls>) friend Cls* NearestRecordProbe_(                                               \
        Cls*, ::Zentro::Glimmark::Model::detail::Excluding<X_>) {                                                     \
        return nullptr;                                                                                               \
    }                                                                                                                 \
    enum : uint16_t { LIST(GLIM_REC_INDEX_, GLIM_REC_INDEX_, GLIM_REC_INDEX_) kPropertyCount_ };                      \
    static constexpr bool kIsScalar_[] = {LIST(GLIM_REC_ISSCALAR_, GLIM_REC_NOTBAG_, GLIM_REC_NOTBAG_) false};        \
    static constexpr uint16_t KindOf_(uint16_t index) {                                                               \
        return ::Zentro::Glimmark::Model::detail::SlotOf(kIsScalar_, index);                                         \
    }                                                                                                                 \
    /* A bag PROP's member is a BagMember<S, I>; overloads pick the slot or the plain member. */                      \
    template <class T_, class S_, uint16_t I_>                                                                        \
    T_ GetProp_(const ::Zentro::Glimmark::Model::detail::BagMember<S_, I_>& m, std::string_view n) const {            \
        if constexpr (std::is_same_v<S_, ::Zentro::Glimmark::Model::Value>)                                           \
            return this->template GetSlot_<T_>(m.v);                                                                  \
        else                                                                                                          \
            return this->template GetSlot_<T_>(                                                                       \
                m.v, ::Zentro::Glimmark::Model::detail::KindByte<KindOf_(I_)>(kinds_), n);                            \
    }                                                                                                                 \
    template <class T_>                                                                                               \
    const T_& GetProp_(const T_& member, std::string_view) const {                                                    \
        return member;                                                                                                \
    }                                                                                                                 \
    template <class T_, class S_, uint16_t I_>                                                                        \
    void SetProp_(::Zentro::Glimmark::Model::detail::BagMember<S_, I_>& m, const T_& v, std::string_view n) {         \
        if constexpr (std::is_same_v<S_, ::Zentro::Glimmark::Model::Value>)                                           \
            this->SetSlot_(m.v, n, v);                                                                                \
        else                                                                                                          \
            this->SetSlot_(m.v, ::Zentro::Glimmark::Model::detail::KindByte<KindOf_(I_)>(kinds_), n, v);              \
    }                                                                                                                 \
    template <class T_>                                                                                               \
    void SetProp_(T_& member, const T_& v, std::string_view) {                                                        \
        member = v;                                                                                                   \
    }                                                                                                                 \
    LIST(GLIM_REC_PROP_STORAGE_, GLIM_REC_FIELD_STORAGE_, GLIM_REC_SKIP_)                                             \
    /* After the members, so that the kind bytes pack into what would be padding. */                                  \
    [[no_unique_address]] ::Zentro::Glimmark::Model::detail::SlotKinds<                                               \
        ::Zentro::Glimmark::Model::detail::SlotOf(kIsScalar_, kPropertyCount_)> kinds_{};                             \
    /* This level's storage copied from another object of the class (ClassBuilder::CopyStorage). */                   \
    template <class X_>                                                                                               \
    static constexpr bool CopiesAsIs_() {                                                                             \
        return true LIST(GLIM_REC_COPIES_AS_IS_, GLIM_REC_SKIP_, GLIM_REC_SKIP_);                                     \
    }                                                                                                                 \
    static void CopyOwnStorage_(Cls& to, const Cls& from) {                                                           \
        to.kinds_ = from.kinds_;                                                                                      \
        LIST(GLIM_REC_COPY_MEMBER_, GLIM_REC_COPY_MEMBER_, GLIM_REC_SKIP_)                                            \
    }                                                                                                                 \
    /* Whether this level's storage is the same in a and b (ClassBuilder::SameOwnStorage). */                         \
    static bool SameOwnStorage_([[maybe_unused]] const Cls& a, [[maybe_unused]] const Cls& b,                         \
                                [[maybe_unused]] uint32_t skip) {                                                     \
        return true LIST(GLIM_REC_SAME_MEMBER_, GLIM_REC_SAME_MEMBER_, GLIM_REC_SKIP_);                               \
    }                                                                                                                 \
    template <class S_, uint16_t I_>                                                                                  \
    static bool SameMember_([[maybe_unused]] const Cls& a, [[maybe_unused]] const Cls& b,                             \
                            const ::Zentro::Glimmark::Model::detail::BagMember<S_, I_>& x,                            \
                            const ::Zentro::Glimmark::Model::detail::BagMember<S_, I_>& y) {                          \
        if constexpr (std::is_same_v<S_, ::Zentro::Glimmark::Model::Value>) {                                         \
            return x.v == y.v;                                                                                        \
        } else {                                                                                                      \
            const auto kind = ::Zentro::Glimmark::Model::detail::KindByte<KindOf_(I_)>(a.kinds_);                     \
            return kind == ::Zentro::Glimmark::Model::detail::KindByte<KindOf_(I_)>(b.kinds_) &&                      \
                   (kind != ::Zentro::Glimmark::Model::BagKindOf<S_>::kind ||                                         \
                    std::memcmp(&x.v, &y.v, sizeof(S_)) == 0);                                                        \
        }                                                                                                             \
    }                                                                                                                 \
    template <class T_>                                                                                               \
    static bool SameMember_(const Cls&, const Cls&, const T_& x, const T_& y) {                                       \
        return ::Zentro::Glimmark::Model::detail::SameField(x, y);                                                    \
    }                                                                                                                 \
    /* A template, so that only the descriptor's own translation unit instantiates it. */                             \
    template <class Builder_>                                                                                         \
    static std::span<const ::Zentro::Glimmark::Model::PropertyEntry> DescribeProperties_() {                          \
        static constexpr ::Zentro::Glimmark::Model::PropertyEntry kProperties_[] = {                                  \
            LIST(GLIM_REC_DESCRIBE_PROP_, GLIM_REC_DESCRIBE_FIELD_, GLIM_REC_DESCRIBE_GETTER_){}};                    \
        return kProperties_;                                                                                          \
    }                                                                                                                 \
                                                                                                                      \
public:                                                                                                               \
    LIST(GLIM_REC_PROP_ACCESSORS_, GLIM_REC_FIELD_ACCESSORS_, GLIM_REC_GETTER_DECL_)

// In a record that stands for a plain object (an envelope, a table collection), after its
// GLIM_RECORD: the mapper needs the record base, but the descriptor leaves out the record id `tid`,
// which such an object does not have on the wire. Its subclasses inherit the rule.
#define GLIM_PLAIN_OBJECT static constexpr bool kPlainObject_ = true;

// Declares the properties of LIST (see above) on class Cls whose nearest record base is Base. The
// descriptor is compiled once, where GLIM_DEFINE_RECORD(Cls) stands (the folder's record list).
#define GLIM_RECORD(Cls, Base, LIST) GLIM_RECORD_DECL_(Cls, Base, LIST, false)
// The same for a class that is meant to be abstract: it cannot be made by name.
#define GLIM_ABSTRACT_RECORD(Cls, Base, LIST) GLIM_RECORD_DECL_(Cls, Base, LIST, true)

#define GLIM_RECORD_DECL_(Cls, Base, LIST, abstract)                       \
public:                                                                    \
    static const ::Zentro::Glimmark::Model::ClassInfo& StaticClass();      \
    const ::Zentro::Glimmark::Model::ClassInfo& GetClass() const override; \
    GLIM_RECORD_BODY_(Cls, Base, LIST, abstract)

// The descriptor of a record declared with GLIM_RECORD or GLIM_ABSTRACT_RECORD, in the namespace
// of the class.
#define GLIM_DEFINE_RECORD(Cls)                                        \
    const ::Zentro::Glimmark::Model::ClassInfo& Cls::StaticClass() {   \
        static const ::Zentro::Glimmark::Model::ClassInfo info =       \
            ::Zentro::Glimmark::Model::ClassBuilder<Cls>::Build(#Cls); \
        return info;                                                   \
    }                                                                  \
    const ::Zentro::Glimmark::Model::ClassInfo& Cls::GetClass() const { return StaticClass(); }

// A record class template whose one parameter Arg is the element type: each instantiation is a
// class of its own, named with its element ("RespCommonObject<UserCard>"), and builds its
// descriptor where it is used.
#define GLIM_TEMPLATE_RECORD(Cls, Base, LIST, Arg)                                                                    \
public:                                                                                                               \
    static const ::Zentro::Glimmark::Model::ClassInfo& StaticClass() {                                                \
        static const ::Zentro::Glimmark::Model::ClassInfo info = ::Zentro::Glimmark::Model::ClassBuilder<Cls>::Build( \
            #Cls "<" + ::Zentro::Glimmark::Model::detail::ArgumentName<Arg>() + ">");                                 \
        return info;                                                                                                  \
    }                                                                                                                 \
    const ::Zentro::Glimmark::Model::ClassInfo& GetClass() const override { return StaticClass(); }                   \
    GLIM_RECORD_BODY_(Cls, Base, LIST, false)

// The declared types of LIST's properties, compiled once: GLIM_EXTERN_PROPERTY_TYPES after the class
// (in its namespace) keeps every includer from compiling them, GLIM_DEFINE_PROPERTY_TYPES compiles
// them where it stands. For lists shared by several records (the design tables' row lists).
#define GLIM_REC_EXTERN_TYPE_(T, name) extern template const TypeInfo& TypeOf<T>();
#define GLIM_REC_DEFINE_TYPE_(T, name) template const TypeInfo& TypeOf<T>();
#define GLIM_EXTERN_PROPERTY_TYPES(LIST) LIST(GLIM_REC_EXTERN_TYPE_, GLIM_REC_SKIP_, GLIM_REC_SKIP_)
#define GLIM_DEFINE_PROPERTY_TYPES(LIST) LIST(GLIM_REC_DEFINE_TYPE_, GLIM_REC_SKIP_, GLIM_REC_SKIP_)
