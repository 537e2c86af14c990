#pragma once
// Yes/no checks that windows of every module make before they let an operation go on, and
// the small commands they send after a save. Stateless; each check is one generic select
// (or one command) of the module that owns the rows. The current company and user are
// frmMain->Empresa_Atual and frmMain->Entidade_Atual.
//
// Checks documented "no guard" throw vx::ConvertError when the row they read is missing
// (the caller's action stops there with the error shown); a null optional column is none.

#include <QDateTime>
#include <QDomDocument>
#include <QString>

// ---- Counting checks ----

bool Verificar_Cotacao_Possui_Itens_Produto(int ID_Cotacao);
bool Verificar_Cliente_de_Programacao(int ID_Terceiro);
bool Verificar_Produto_Grupo_6(int ID_Produto);
bool Verificar_Produto_do_SubGrupo(int ID_SubGrupo_Produto, int ID_Produto);
bool Verificar_Recebimento_com_Lotes_de_Pedido(int ID_Recebimento); // false for an id <= 0
bool Verificar_Lote_Pertence_Empresa(int ID_Empresa, const QString &Serie_Lote, int ID_Lote);
bool Verificar_Nota_Fiscal_Possui_Retorno(const QString &ID_Serie, int ID_Nota_Fiscal);
bool Verificar_Produto_no_Recebimento(int ID_Recebimento, int ID_Produto);
bool Verificar_Pedido_Venda_Material_Importado(int ID_Pedido_Venda); // false for an id <= 0
bool Verificar_Pedido_Venda_Interestadual(int ID_Pedido_Venda);      // false for an id <= 0
bool Verificar_Lancamentos_de_Encerramento(int Ano, int Mes, int ID_Empresa);
bool Verificar_Responsavel_Desenvolvimento();
// Receipts of a production order's process: purchase receipts for an external process,
// production receipts for an internal one.
bool Verificar_Recebimento_Processo_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc);
bool Verificar_Recebimento_Item_Processo_OP(int ID_Ordem_Producao, int ID_Ordem_Producao_Proc,
                                            int ID_Ordem_Producao_Proc_Item);

// ---- Value checks ----

bool Verificar_Ano_Contabil_Disponivel(int Ano);
bool Verificar_Mes_Contabil_Disponivel(int Ano, int Mes);
bool Verificar_Nota_Fiscal_Eletronica_Ativa(int ID_Empresa);
bool Verificar_Operacao_Exige_Condicao_Pagamento(int ID_Empresa, int ID_Entrada_Saida);
bool Verificar_Produto_Controla_Estoque(int ID_Produto);
bool Verificar_Travar_Programacao_Tolerancia();
bool Verificar_Produto_Grupo_7(int ID_Produto);                          // no guard
bool Verificar_Pedido_Venda_Beneficiamento(int ID_Pedido_Venda);         // no guard
bool Verificar_Lote_Material_Importado(int ID_Empresa, const QString &Serie_Lote, int ID_Lote); // no guard
bool Verificar_Terceiro_com_Perc_Insumos_Beneficiamento(int ID_Terceiro);
// True when the resource's latest production event produced nothing; no guard (a resource
// without such an event throws).
bool Verificar_Producao_Nao_Lancada_no_Recurso(int ID_Recurso);
bool Verificar_Impressoras_Etiqueta_Configuradas();

// ---- Checks that tell the user: each shows its message and answers true ("blocked") ----

bool Verificar_Lote_Aguardando_Inspecao(const QString &Serie_Lote, int ID_Lote);
// Verificar_Lote_Exige_NF_Simbolica (below) with its refusal told.
bool Avisar_Lote_Exige_NF_Simbolica(const QString &Serie_Lote, int ID_Lote);
bool Verificar_Cliente_Bloqueado_Vendas(int ID_Terceiro);
bool Verificar_Cliente_Bloqueado_Producao(int ID_Terceiro);

// ---- Other checks ----

// The number is free in the company's latest series and at most two above its highest.
bool Validar_Numero_Nota_Fiscal(int Numero_NF, int ID_Empresa);
// Whether the stock module already holds this supplier invoice for lots / goods receipts.
// Serie is left out when empty and Data_Emissao when it is not above day zero. A refusal
// of the server is shown and answers true, so the invoice is never taken as new on it.
bool Verificar_Nota_Fiscal_CE_Lote(int ID_Terceiro, int ID_Empresa, const QString &Serie, const QString &Numero,
                                   const QDateTime &Data_Emissao);
bool Verificar_Nota_Fiscal_CO_Recebimento(int ID_Terceiro, int ID_Empresa, const QString &Serie,
                                          const QString &Numero, const QDateTime &Data_Emissao);
// A third party's lot, entered under CFOP 924 in SP (or in MG from 2014), still waiting
// for the symbolic invoice of its receipt.
bool Verificar_Lote_Exige_NF_Simbolica(const QString &Serie_Lote, int ID_Lote);
bool Verificar_Lote_em_Beneficiamento_com_Terceiro(const QString &Serie_Lote, int ID_Lote, int ID_Empresa,
                                                   int ID_Terceiro, int ID_Solicitacao_NF, int ID_Ordem_Producao,
                                                   int ID_Ordem_Producao_Proc);
// Items whose product does not suit the item's operation, looked up in the receipt when
// one is given, else in the invoice, else in the invoice request.
bool Verificar_Produtos_Incompativeis_com_CFOP(int ID_Recebimento, int ID_Solicitacao_NF, int ID_Serie,
                                               int ID_Nota_Fiscal);

// ---- Commands sent after a save ----
// Each answers true when the server accepted it; a refusal is shown with the server's text
// and answers false, so the save's follow-up never passes a refused copy as done.

bool Atualizar_Terceiro_nas_Outras_Filiais(int ID_Terceiro, bool Operacao_Inclusao);
bool Atualizar_Representante_nas_Outras_Filiais(int ID_Representante);
bool Atualizar_Responsavel_Ultima_Alteracao_Terceiro(int ID_Terceiro, int ID_Resp);
bool Alterar_Pedido_Compra_de_Beneficiamento(int ID_Pedido_Compra, int ID_Ordem_Producao,
                                             int ID_Ordem_Producao_Processo);

