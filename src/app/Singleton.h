#ifndef DELVORA_SINGLETON_H
#define DELVORA_SINGLETON_H

/// The one way the game's long-lived managers are reached from anywhere:
/// `T::getSingletonPtr()`. Whoever owns the instance makes it where it belongs
/// (start-up in its order, or a test) and it is reachable until it is deleted;
/// before and after, the pointer is null. When a second instance is made while
/// one lives (a test's own settings), the newer one is reached until it goes.
template <typename T> class Singleton
{
public:
    static T* getSingletonPtr() { return static_cast<T*>(msInstance); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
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
