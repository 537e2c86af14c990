#pragma once
// What the two third-party searches (the picker with its grid and the filter dialog) share:
// the relationship types they offer and the restriction by representative of the user.

#include <QList>
#include <QString>

#include <optional>

class QVariant;
namespace vx {
class ClientDataSet;
class DBLookupComboBox;
} // namespace vx

// The types offered (all, or only those of Vetor, by code) and the type lookup: with exactly
// one type in Vetor it is set to it and locked; otherwise enabled and set to Padrao when
// above 0.
void Preparar_Tipos_Procura_Terceiro(vx::ClientDataSet &Tipos, vx::DBLookupComboBox *Lookup, const QList<int> &Vetor, int Padrao);

// The condition (" and Exists (…)" on the third parties as "T") that keeps a search to the
// representatives the user may see: those linked to Escolhido when above 0, else to the user's
// own representative, else to one of his linked representatives; no condition ("") when he
// holds behaviour 12; nullopt when none of these applies and the search is not allowed.
std::optional<QString> Condicao_Representante_Procura_Terceiro(int Escolhido);

// The user's linked representatives as a list for "in (…)"; empty when he has none, or when
// the list kept for him is not a list of whole numbers.
QString Representantes_Vinculados_Usuario();

// A list of type codes given as a property (a list of numbers of any kind).
QList<int> Lista_de_Codigos(const QVariant &Valor);
