// Shared holders of something to call that returns a value: a plain function,
// an object with one of its methods, or an object with a one-argument method
// and a kept argument. Copies share one heap callable through a SafePointer;
// the last copy deletes it. The bound object is never owned.
#ifndef MORVANE_BASE_FUNCTION_H
#define MORVANE_BASE_FUNCTION_H

#include "base/SafePointer.h"

#include <type_traits>

template <class R> class function_obj_base
{
public:
    virtual ~function_obj_base() {}
    virtual R operator()() = 0;
};

template <class R, class F> class function_obj : public function_obj_base<R>
{
public:
    explicit function_obj(const F &callable) : m_callable(callable) {}
    R operator()() override { return m_callable(); }

private:
    F m_callable;
};

template <class R, class C> class bind_funcobj0
{
public:
    bind_funcobj0(R (C::*method)(), C *object) : m_method(method), m_object(object) {}
    R operator()() { return (m_object->*m_method)(); }

private:
    R (C::*m_method)();
    C *m_object;
};

template <class R, class C, class A> class bind_funcobj1
{
public:
    bind_funcobj1(R (C::*method)(A), C *object, A argument)
        : m_method(method), m_object(object), m_argument(argument)
    {
    }
    R operator()() { return (m_object->*m_method)(m_argument); }

private:
    R (C::*m_method)(A);
    C *m_object;
    A m_argument;
};

template <class R, class C> bind_funcobj0<R, C> bind_funcobj(R (C::*method)(), C *object)
{
    return bind_funcobj0<R, C>(method, object);
}

template <class R, class C, class A>
bind_funcobj1<R, C, A> bind_funcobj(R (C::*method)(A), C *object, A argument)
{
    return bind_funcobj1<R, C, A>(method, object, argument);
}

template <class R> class function
{
public:
    function(R (*plain)()) : m_callable(new function_obj<R, R (*)()>(plain)) {}

    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, function>) function(F binder)
        : m_callable(new function_obj<R, F>(binder))
    {
    }

    function(const function &other) = default;
    function &operator=(const function &other) = default;
    virtual ~function() {}

    R operator()() const { return (*m_callable.get())(); }

private:
    SafePointer<function_obj_base<R>> m_callable;
};

// The setup or teardown step of a thread with nothing to do.
int noOpCallback();

#endif
