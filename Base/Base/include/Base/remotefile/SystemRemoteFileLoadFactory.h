// rir::remotefile::installSystemRemoteFileLoadFactory: the program's remote
// file load factory, made once at start-up and installed as
// RemoteFileLoadFactory::instance(): over the network file handler provider
// and the CAN file handler provider of the process, the system address
// resolver and the system peer manager (installed by the network step, real
// or dummy).
//
// Both providers are reached at their first use, not here: the CAN provider
// is made then (it needs the SDO factory), and the network provider is the
// one the start-up created when the network runs on the machine. On a node
// without it the first use of the network side throws the provider's
// IllegalStateException; the factory never chooses that side there, since
// the dummy peer manager knows no connected peer.
//
// A second call keeps the first factory.
#ifndef BASE_REMOTEFILE_SYSTEMREMOTEFILELOADFACTORY_H
#define BASE_REMOTEFILE_SYSTEMREMOTEFILELOADFACTORY_H

namespace rir::remotefile {

class RemoteFileLoadFactory;

RemoteFileLoadFactory* installSystemRemoteFileLoadFactory();

} // namespace rir::remotefile

#endif
