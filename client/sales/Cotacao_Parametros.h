#pragma once
// What the quotation pricing registers share: the lists their key fields are chosen from and
// the from-below-to check of their ranges. Each register is a member of the code register
// family (client/stock/UfrmCE_Cadastro_Codigo.h).

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

// Product groups without 6 (by-products), 7 (non-productive) and 9 (special), by description.
TLista_Campo Lista_Grupos_Cotacao();
// Product subgroups without 7, 8, 10, 11 and 12, by description.
TLista_Campo Lista_SubGrupos_Cotacao();
// The current company's coating codes.
TLista_Campo Lista_Revestimentos_Cotacao();

// The row's product group, chosen from Lista_Grupos_Cotacao() only while the row is added.
TCampo_Cadastro_Codigo Campo_Grupo_Cotacao();
// The row's company, hidden: the current company on insert.
TCampo_Cadastro_Codigo Campo_Empresa_Cotacao();
// A percentage ("0.00", decimal 6,2), or a dimension, price or cost ("0.00", decimal 18,2).
TCampo_Cadastro_Codigo Campo_Percentual(const char *Nome, const char *Rotulo, unsigned Opcoes = vx::Optional);
TCampo_Cadastro_Codigo Campo_Valor(const char *Nome, const char *Rotulo, unsigned Opcoes = vx::Optional);

// False, with Mensagem shown, when the range's start rounded to 2 decimals is not below its end
// (an empty value counts as 0).
bool Faixa_Crescente(const vx::ClientDataSet &Tabela, const QString &Inicial, const QString &Final, const QString &Mensagem);

inline const QString kEspessura_Inicial_Maior = QStringLiteral("Espessura Inicial não pode ser maior ou igual a Espessura Final!");
inline const QString kLargura_Inicial_Maior = QStringLiteral("Largura Inicial não pode ser maior ou igual a Largura Final!");
