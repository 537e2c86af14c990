#pragma once
// What the quality register and the subgroup register share: the command that links a
// quality to a subgroup or removes the link, and the lists of either side read again with
// their selects.

#include <QString>

namespace vx {
class ClientDataSet;
}

// Which child the command carries first: the quality register writes the quality first, the
// subgroup register the subgroup.
enum class TOrdem_Vinculo { Qualidade_Primeiro, SubGrupo_Primeiro };

// Sends "update_cq_qualidade_material_subgrupo_material" (inserir -1 links, 0 removes); the
// reply is not read: the sender reads its lists again.
void Enviar_Vinculo_SubGrupo_Qualidade(int ID_Qualidade_Material, int ID_Qualidade_Material_SubGrupo, bool Inserir,
                                       TOrdem_Vinculo Ordem);

// Opens a list of the quality module with the select, the first time through the provider and
// afterwards again with the new select.
void Abrir_Lista_Qualidade(vx::ClientDataSet &Lista, const QString &Provider, const QString &Sentenca);
