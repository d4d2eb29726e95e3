/*
 * Draws every choice from one engine, so a seed repeats a run only if the same calls come in the
 * same order.
 */
#pragma once

#include <QPoint>
#include <QRect>

#include <initializer_list>
#include <iterator>
#include <random>

/// The soak test's seeded source of choices.
class CDice
{
public:
    explicit CDice(unsigned nSeed)
        : m_engine(nSeed)
    {
    }

    /// Both ends included.
    int Between(int nLow, int nHigh) { return std::uniform_int_distribution(nLow, nHigh)(m_engine); }
    bool Percent(int nPercent) { return Between(1, 100) <= nPercent; }
    // QRect's right and bottom are its last pixels: a width of 1500 from 0 gives 0 to 1499.
    QPoint In(const QRect& rect) { return {Between(rect.left(), rect.right()), Between(rect.top(), rect.bottom())}; }

    /// The range must not be empty.
    template <class TRange>
    auto Pick(const TRange& range)
    {
        return *std::next(std::begin(range), Between(0, static_cast<int>(std::size(range)) - 1));
    }

    template <class T>
    T Pick(std::initializer_list<T> values)
    {
        // The explicit argument selects the overload above; plain deduction would call this one
        // again without end.
        return Pick<std::initializer_list<T>>(values);
    }

private:
    std::mt19937 m_engine;
};
