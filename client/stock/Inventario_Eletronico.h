#pragma once
// The reconciliation rules of the electronic inventory, as pieces of SQL (the client's
// dialect) from which the inventory windows, workbooks and monitor compose their selects:
// which snapshot rows count, which lots were found, are still missing or were confirmed
// missing, which readings are surplus, and the texts every list shows (lot number, owner,
// supplier, value, location).
//
// The snapshot lists name the main database's tables with "Vandrelux.dbo."; the reading and
// surplus lists name every table without prefix.
//
// Aliases of the snapshot lists (Sql_Lista_Saldo), for conditions and extra columns:
//   S  CE_Inventario_Saldo (the snapshot row)    L  CE_Lote            P  CE_Produto
//   T  CE_Tipo_Produto (the lot's product type)  A  PG_Almoxarifado    E  PG_Empresa (S's company)
//   G  PG_Empresa_Grupo                          PR PG_Terceiro (owner) F  PG_Terceiro (supplier)
// Aliases of the surplus list (Sql_Sobras_Eletronicas):
//   I  CE_Inventario_Item (the reading)  V  CE_Inventario  L, P, T as above  PR the owner

#include <QString>

namespace Inventario_Eletronico {

// Scrap lots (product group 6) appear only on the initial list's scrap sheet; non-productive
// material (warehouse 7) is never counted.
inline constexpr int Grupo_Sucata = 6;
inline constexpr int Almoxarifado_Nao_Produtivo = 7;

// ---- Which inventory: an SQL expression of its id ----
QString Inventario(int ID_Inventario);
// The company's open inventory (no Data_Final; a company has at most one).
QString Inventario_Aberto(int ID_Empresa);
// How many inventories of the company are not finished (registered or in progress).
QString Sql_Inventarios_Nao_Finalizados(int ID_Empresa);

// ---- Texts ----
// Series without trailing blanks and the id with six digits: A, 123 -> A000123; a longer id
// stays whole: B, 1234567 -> B1234567.
QString Numero_de_Lote(const QString &Serie, const QString &ID_Lote);
// Owner of a snapshot lot: the company group's description when the owner is the company's
// own record among the third parties, else the owner's Nome_Fantasia.
QString Proprietario_do_Lote();
// Description of the location of one balance of the lot (S's warehouse and holder); '' when
// there is none.
QString Descr_Localizacao();
// Description of the location of the lot of a reading I (any of its balances); '' when there
// is none.
QString Localizacao_da_Leitura();
// Snapshot quantity times the lot's cost: plain, or rounded to 2 decimals with 0 without cost.
enum class Valor { Produto, Arredondado };
QString Valor_Atual(Valor Forma);
// The justification stored for a confirmed-missing lot.
QString Justificativa();

// ---- Conditions on a snapshot row S ----
// Quantity above 0, warehouse not 7, product group not 6.
QString Saldo_no_Escopo();
// The scrap sheet's rows: quantity above 0, warehouse not 7, product group 6.
QString Saldo_Sucata();
// The reading table holds a row of the inventory, company, series and lot (any warehouse).
QString Encontrado();
// A row of CE_Inventario_Item_Nao_Encontrado of the inventory, company, series and lot.
QString Confirmado_Nao_Encontrado();
// In scope, neither found nor confirmed missing.
QString Ainda_Nao_Encontrado();

// ---- Condition on a reading I (with T and V) ----
// Product group not 6, no snapshot row of the lot in the inventory, and the lot's first
// movement on or before the inventory's start (a lot without movements counts as earliest).
QString Sobra_Eletronica();

// ---- Whole selects ----
struct Lista_Saldo {
    QString Inventario;          // Inventario(id) or Inventario_Aberto(empresa)
    int ID_Empresa = 0;
    QString Condicao;            // on the aliases above; empty: every snapshot row
    bool Com_Fornecedor = true;  // the Fornecedor_do_Lote column (a lot without supplier is left out)
    Valor Forma_Valor = Valor::Produto;
    QString Colunas_Extras;      // appended to the select list, e.g. Justificativa() + " as Justificativa"
    QString Ordem;               // the Order By list, empty for none
};
// Proprietario_do_Lote, Descricao_Tipo_Produto, Saldo_Inventario, Valor_Atual, Numero_de_Lote,
// Descricao_Lote, Nome_Almoxarifado[, Fornecedor_do_Lote], Descr_Localizacao[, extras]. Only
// lots whose company has its own record among the third parties are listed.
QString Sql_Lista_Saldo(const Lista_Saldo &Lista);
// Electronic-surplus readings of the inventory and company, one row per reading, with the
// given select list (aliases I, V, L, P, T, PR), by lot description.
QString Sql_Leituras_Sobra(const QString &Colunas, const QString &Inventario, int ID_Empresa);
// Electronic-surplus readings, one row per reading: Proprietario_do_Lote, Custo_Unitario_Aquisicao
// (0 without cost), Valor_Total (rounded, 0 without cost), Descricao_Tipo_Produto,
// Numero_do_Lote, Descricao_do_Lote, Quantidade_Encontrada, Localizacao_Atual; by lot description.
QString Sql_Sobras_Eletronicas(const QString &Inventario, int ID_Empresa);
// Manual-label surplus of the inventory, whose inventory belongs to the company:
// Numero_Etiqueta_Manual, Numero_do_Lote, Descricao_do_Lote, Quantidade_Encontrada,
// Localizacao_Atual, Observacao, ID_Resp_Lancamento and Responsavel (that user's name, '' when
// unknown). Aliases M (the surplus row), V (its inventory), R (the user).
QString Sql_Sobras_Manuais(const QString &Inventario, int ID_Empresa, const QString &Ordem = {});

} // namespace Inventario_Eletronico
