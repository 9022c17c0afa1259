#include "model/core/ObjectBase.h"

#include <cmath>

#include "model/core/ModelBase.h"
#include "model/core/Record.h"

namespace Zentro::Glimmark::Model {

struct ObjectBase::Extras {
    PropertyChangedEvent changed;
    OrderedMap<Value> overflow;  // bag keys that are no declared property
    OrderedMap<Value> foreign;   // declared scalars holding a value of another kind
    std::shared_ptr<ExtDictionary> ext;
};

ObjectBase::~ObjectBase() { delete extras_.load(std::memory_order_acquire); }

const ClassInfo& ObjectBase::StaticClass() {
    static const ClassInfo info = ClassBuilder<ObjectBase>::Build("ObjectBase");
    return info;
}

GLIM_DEFINE_RECORD(ModelBase)

ObjectBase::Extras* ObjectBase::EnsureExtras() {
    Extras* x = extras_.load(std::memory_order_acquire);
    if (x) return x;
    auto* fresh = new Extras();
    if (extras_.compare_exchange_strong(x, fresh, std::memory_order_acq_rel)) return fresh;
    delete fresh;
    return x;
}

ObjectBase::PropertyChangedEvent& ObjectBase::PropertyChanged() { return EnsureExtras()->changed; }

const PropertyInfo* ObjectBase::FindBag(std::string_view key) const {
    const PropertyInfo* p = GetClass().Find(key);
    return p && p->IsBag() ? p : nullptr;
}

Value ObjectBase::Intenal_GP(std::string_view key, ValueKind type) const {
    if (const PropertyInfo* p = FindBag(key)) {
        const SlotRef slot = p->slot(const_cast<ObjectBase&>(*this));
        if (!slot.IsAbsent()) return slot.Get();
    } else if (const Extras* x = extras_.load(std::memory_order_acquire)) {
        if (const Value* v = x->overflow.Find(key)) return *v;
    }
    return DefaultOf(type);
}

void ObjectBase::Intenal_SP(std::string_view key, Value value, const Value& oldValue) {
    if (const PropertyInfo* p = FindBag(key)) {
        SlotRef slot = p->slot(*this);
        slot.Set(std::move(value));
        if (checkNotifyChanged(key)) checkPropertyChanged(key, oldValue, slot.Get());
        return;
    }
    OrderedMap<Value>& overflow = EnsureExtras()->overflow;
    overflow.Set(key, std::move(value));
    checkPropertyChanged(key, oldValue, *overflow.Find(key));
}

void ObjectBase::WriteSlot(SlotRef slot, Value value) {
    if (!checkNotifyChanged(slot.name())) {
        slot.Set(std::move(value));
        return;
    }
    Value old = slot.IsAbsent() ? DefaultOf(slot.declared()) : slot.Get();
    slot.Set(std::move(value));
    checkPropertyChanged(slot.name(), old, slot.Get());
}

Value ObjectBase::OtherSlotValue(std::string_view name, ValueKind state) const {
    if (state == ValueKind::Null) return Value::Null();
    const Value* v = FindForeign(name);
    return v ? *v : Value();
}

const Value* ObjectBase::FindForeign(std::string_view name) const {
    const Extras* x = extras_.load(std::memory_order_acquire);
    return x ? x->foreign.Find(name) : nullptr;
}

void ObjectBase::SetForeign(std::string_view name, Value value) { EnsureExtras()->foreign.Set(name, std::move(value)); }

void ObjectBase::DropForeign(std::string_view name) {
    if (Extras* x = extras_.load(std::memory_order_acquire)) x->foreign.Remove(name);
}

bool ObjectBase::SameForeign(const ObjectBase& a, const ObjectBase& b) {
    const Extras* ax = a.extras_.load(std::memory_order_acquire);
    const Extras* bx = b.extras_.load(std::memory_order_acquire);
    const size_t count = ax ? ax->foreign.Count() : 0;
    if (count != (bx ? bx->foreign.Count() : 0)) return false;
    if (count == 0) return true;
    for (const auto& [name, v] : ax->foreign) {
        const Value* other = bx->foreign.Find(name);
        if (!other || !(*other == v)) return false;
    }
    return true;
}

void ObjectBase::CopyForeign(ObjectBase& to, const ObjectBase& from) {
    const Extras* fx = from.extras_.load(std::memory_order_acquire);
    if (fx && !fx->foreign.empty())
        to.EnsureExtras()->foreign = fx->foreign;
    else if (Extras* tx = to.extras_.load(std::memory_order_acquire))
        tx->foreign.Clear();
}

bool ObjectBase::checkNotifyChanged(std::string_view) const {
    const Extras* x = extras_.load(std::memory_order_acquire);
    return x && x->changed.HasSubscribers();
}

namespace {
bool ReallyChanged(const Value& oldValue, const Value& newValue) {
    ValueKind kind = newValue.kind();
    if (kind == ValueKind::Text) return !oldValue.IsText() || oldValue.text() != newValue.text();
    Value old = oldValue.ConvertedTo(kind);
    if (kind == ValueKind::Single || kind == ValueKind::Double) {
        double a = old.ToDouble(), b = newValue.ToDouble();
        if (std::isnan(a) || std::isnan(b)) return true;
        return old.kind() != kind || a != b;
    }
    return !(old == newValue);
}
}  // namespace

void ObjectBase::checkPropertyChanged(std::string_view key, const Value& oldValue, const Value& newValue) {
    bool oldNull = oldValue.IsNull(), newNull = newValue.IsNull();
    if (oldNull && newNull) return;
    if (!checkNotifyChanged(key)) return;
    if (oldNull != newNull || ReallyChanged(oldValue, newValue))
        OnPropertyChanged(ModelPropertyChangedEventArgs(key, oldValue, newValue));
}

PropertyValue ObjectBase::GetProperty(std::string_view name, const TypeInfo& type) const {
    if (name == "tid") return PropertyValue(Value(tid_));
    if (checkPropertyType(type)) return PropertyValue(Intenal_GP(name, type.bagKind));
    if (const PropertyInfo* p = GetClass().Find(name)) return p->Get(*this);
    return PropertyValue();
}

void ObjectBase::SetProperty(std::string_view name, const TypeInfo& type, PropertyValue value, const Value& oldValue) {
    if (name == "tid") {
        if (value.value.kind() != ValueKind::Int32)
            throw InvalidCastError("Specified cast is not valid: tid is a 32-bit integer");
        tid_ = value.value.As<int32_t>();
    }
    if (checkPropertyType(type)) {
        Intenal_SP(name, std::move(value.value), oldValue);
        return;
    }
    if (const PropertyInfo* p = GetClass().Find(name); p && p->CanWrite()) p->Set(*this, std::move(value));
}

void ObjectBase::OnPropertyChanged(std::string_view name, const Value& oldValue, const Value& newValue) {
    if (!checkNotifyChanged(name)) return;
    OnPropertyChanged(ModelPropertyChangedEventArgs(name, oldValue, newValue));
}

void ObjectBase::OnPropertyChanged(const ModelPropertyChangedEventArgs& e) {
    if (Extras* x = extras_.load(std::memory_order_acquire)) x->changed.Raise(*this, e);
}

int32_t ObjectBase::CompareTo(const ObjectBase* other) const {
    if (!other) return 0;
    return tid_ < other->tid_ ? -1 : 1;
}

ExtDictionary& ObjectBase::GetExtDic() {
    Extras* x = EnsureExtras();
    if (!x->ext) x->ext = std::make_shared<ExtDictionary>();
    return *x->ext;
}

const ExtDictionary* ObjectBase::FindExtDic() const {
    const Extras* x = extras_.load(std::memory_order_acquire);
    return x ? x->ext.get() : nullptr;
}

void ObjectBase::SetExtDic(std::shared_ptr<ExtDictionary> dic) { EnsureExtras()->ext = std::move(dic); }

std::shared_ptr<ExtDictionary> ObjectBase::ShareExtDic() const {
    const Extras* x = extras_.load(std::memory_order_acquire);
    return x ? x->ext : nullptr;
}

}  // namespace Zentro::Glimmark::Model
