#pragma once

namespace Data {

// A list of elements addressed by position: the elements sit at positions 1 to the length, and
// position 0 names the place before the first element. Operations that take an invalid position
// do nothing or yield the default of T.
template <class T>
class IList {
 public:
  virtual ~IList() = default;

  virtual int GetLength() const = 0;
  virtual void Clear() = 0;
  virtual bool IsEmpty() const = 0;
  virtual void Add(T item) = 0;
  virtual void AddPre(T item, int index) = 0;
  virtual void AddPost(T item, int index) = 0;
  virtual T Delete(int index) = 0;
  // Removes the first element equal to item; isSecond has no effect.
  virtual T Delete(const T& item, bool isSecond) = 0;
  virtual T operator[](int index) const = 0;
  virtual T GetElem(int index) const = 0;
  virtual int GetPos(const T& item) const = 0;
};

}  // namespace Data
