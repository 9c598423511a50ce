#ifndef DELVORA_SINGLETON_H
#define DELVORA_SINGLETON_H

/// The one way the game's long-lived managers are reached from anywhere:
/// `T::getSingletonPtr()`. Whoever owns the instance makes it where it belongs
/// (start-up in its order, or a test) and it is reachable until it is deleted;
/// before and after, the pointer is null. The game and its screens, which are
/// made on first use, are reached through the same pointer. When a second instance is made while
/// one lives (a test's own settings), the newer one is reached until it goes.
template <typename T> class Singleton
{
public:
    static T* getSingletonPtr() { return static_cast<T*>(msInstance); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    /// For what comes into being on first use, the game itself and its
    /// screens (each then befriends its Singleton to be made here).
    static T* madeOnFirstUse() { return msInstance ? getSingletonPtr() : new T(); }

    Singleton() { msInstance = this; }
    ~Singleton()
    {
        if (msInstance == this)
            msInstance = nullptr;
    }

private:
    // The base, not T: T is only whole once its constructor has run.
    static inline Singleton* msInstance = nullptr;
};

#endif
