/*
 * States are not components, so a shared one runs their routines.
 */
#include "framework/app/states/StateBase.h"

namespace glacet {

RoutineHandle StateBase::StartCoroutine(Routine routine) {
    return Inject<AsyncProcessor>().StartCoroutine(std::move(routine));
}

}  // namespace glacet
