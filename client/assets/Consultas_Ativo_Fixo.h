#pragma once
// What the asset searches and reports share: an asset's movements of some types summed as a
// select column, the lookups of groups, subgroups and departments they filter by, and the
// product search limited to the non-productive materials an asset is.

#include <QString>

class QWidget;
namespace vx {
class ClientDataSet;
class DBLookupComboBox;
class FormBuilder;
} // namespace vx

// The sum of the movements of asset A (the select's alias for AF_Ativo_Fixo) whose type is
// among Tipos (a list of vx::domain::Tipo_Movimento_Ativo), 0 when none; with Corte (a date
// literal such as vx::sqlPeriodEnd gives), only those dated up to it.
QString Soma_Movimentos_Ativo(const char *Tipos, const QString &Corte = {});

// A lookup over ds (key Chave, showing Exibicao) under its caption, empty at first.
vx::DBLookupComboBox *Lista_Ativo(vx::FormBuilder &Linha, const QString &Legenda, const QString &Nome, vx::ClientDataSet &ds,
                                  const QString &Chave, const QString &Exibicao);

// The key a lookup shows, 0 when none.
qint64 Chave_Lista_Ativo(const vx::DBLookupComboBox *Lista);

// The subgroups of a group (none for 0), keyed and described.
QString Sentenca_SubGrupos_Ativo(qint64 ID_Grupo_Ativo_Fixo);

// The product search over the non-productive materials, with its grid; the chosen product,
// 0 when the search was closed without one.
int Procurar_Produto_Ativo(QWidget *Dono);
// The product's description, trimmed.
QString Descricao_Produto_Ativo(int ID_Produto);
