// The command table's rows of the general area (module Geral): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Levels 1 to 3 with users on each; user 5 is inactive and user 6 has no group.
const char *const Hierarchy =
    "INSERT INTO CA_Nivel_Hierarquico (ID_Nivel_Hierarquico, Descricao_Nivel_Hierarquico) VALUES (1, 'Diretoria'), (2, 'Gerência'), (3, 'Operação');"
    "INSERT INTO CA_Grupo_Entidade (ID_Grupo_Entidade, Descricao_Grupo_Entidade, ID_Nivel_Hierarquico) VALUES (10, 'Dir', 1), (20, 'Ger', 2), (30, 'Op', 3);"
    "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade) VALUES "
    "(1, 'Zeca', 'zeca', 'S', 10), (7, 'Fábio', 'fabio', 'S', 10), (2, 'Ana', 'ana', 'S', 20), (4, 'Caio', 'caio', 'S', 30), "
    "(3, 'Bia', 'bia', 'S', 30), (5, 'Dora', 'dora', 'N', 30), (6, 'Edu', 'edu', 'S', NULL);";
// Company 1: group 12 with an available centre, a wide id and an unavailable one; group 3
// without centres. Company 2 has its own group.
const char *const CostCentres =
    "INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo) VALUES (12, 1, 'PRODUCAO'), "
    "(3, 1, 'ADM'), (20, 2, 'FILIAL');"
    "INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, ID_Centro_Custo_Grupo, Descricao_CC, Centro_de_Custo_Disponivel) VALUES "
    "(1000001, 1, 12, 'DOBRA', 'S'), (345, 1, 12, 'CORTE', 'S'), (346, 1, 12, 'ANTIGO', 'N'), (400, 2, 20, 'FILIAL', 'S');";
// Holiday 01/05/2016 applying in company 1; company 2 available without a row, company 3 not
// available; another holiday on 07/09/2016.
const char *const Holiday = "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Empresa_Disponivel) VALUES (1, 'Aço Sul', 'S'), "
                            "(2, 'Aço Norte', 'S'), (3, 'Inativa', 'N');"
                            "INSERT INTO PG_Feriado (Feriado_Data, Feriado_Descricao, Feriado_Aplicado_no_Financeiro) VALUES "
                            "('2016-05-01 00:00:00', 'Dia do Trabalho', 'S'), ('2016-09-07 00:00:00', 'Independência', 'N');"
                            "INSERT INTO PG_Feriado_Empresa (ID_Empresa, Feriado_Data, Feriado_Aplicado_na_Empresa) VALUES "
                            "(1, '2016-05-01 00:00:00', 'S');";
// Taxation: two taxation types, IPI groups and ICMS codes for the trees.
const char *const Arvores = "INSERT INTO PG_Tipo_Tributacao (ID_Tipo_Tributacao, Descricao_Tipo_Tributacao) VALUES (5, 'Diferido'), (1, 'Tributado');"
                            "INSERT INTO PG_IPI_CST_Grupo (ID_Tipo_Tributacao, ID_IPI_CST_Grupo, Descricao_IPI_CST_Grupo) VALUES "
                            "(1, 2, 'Saída tributada'), (1, 1, 'Entrada com crédito');"
                            "INSERT INTO PG_ICMS_CST (ID_Tipo_Tributacao, Codigo_ICMS_CST, Descricao_ICMS_CST) VALUES (1, '5', 'Antiga'), (1, '00', 'Integral');";
// Rates: company 1 and supplier 10 in SP (55/35), customer 20 in MG (55/31); entry/exit type 1
// taxes IPI interstate only; product 7 of classification 3 (IPI 5 % interstate); SP->MG 12 %.
#define VX_ALIQUOTAS                                                                                                              \
    "INSERT INTO PG_Empresa (ID_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 55, 35);"                                            \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, ID_Pais, Codigo_Estado) VALUES (10, 1, 55, 35), (20, 1, 55, 31);"         \
    "INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, ID_Tipo_Tributacao_IPI, Interest_ID_Tipo_Trib_IPI) VALUES (1, 1, 2, 1);" \
    "INSERT INTO CE_Produto (ID_Produto, Codigo_Classif_Fiscal) VALUES (7, 3);"                                                  \
    "INSERT INTO PG_ICMS_Est_Orig_Est_Dest (ID_Pais_Origem, Codigo_Estado_Origem, ID_Pais_Destino, Codigo_Estado_Destino, "      \
    "ID_Tipo_Tributacao_ICMS, Aliquota_ICMS, Perc_Reducao_ICMS) VALUES (55, 35, 55, 31, 1, 12, 0), (55, 35, 55, 35, 1, 18, 33.33);"
// The shared rows plus classification 3, the one product 7 points to, with both "ICMS Fixo" flags
// off, so the ICMS figures come from the state-to-state table. Third party 10 to 20 is SP to MG
// and gives ICMS 12, reduction 0 and IPI 5. With no parties given, both sides are in SP and the
// reply is 18 with reduction 33,33. The in-state IPI rate 10 appears in no expected reply, so a 10
// there would mean that the in-state column was read in place of the interstate one.
const char *const Aliquotas = VX_ALIQUOTAS
    "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Aliquota_IPI_Material, Interest_Aliqu_IPI, "
    "ICMS_Fixo, Interest_ICMS_Fixo) VALUES (3, 1, 10, 5, 'N', 'N');";
// The same shared rows, but classification 3 now fixes its interstate ICMS at 18 with reduction 10
// and the reduce-base flag, so SP to MG answers 18 and 10 where the state table holds 12 and 0.
// The rate alone would not tell this from the SP to SP row, which is also 18; the reduction does,
// 10 against 33,33. Purchase origin 4 brings its own fixed rate 4, reduction 0 and IPI type 3,
// which win over the classification when supplier 20 in MG sells to the company in SP. This must
// stay above the #undef of VX_ALIQUOTAS.
const char *const Aliquotas_ICMS_Fixo = VX_ALIQUOTAS
    "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Aliquota_IPI_Material, Interest_Aliqu_IPI, "
    "ICMS_Fixo, Interest_ICMS_Fixo, Interest_Tipo_Trib_ICMS, Interest_Aliqu_ICMS, Interest_Reducao_ICMS, Interest_Reduzir_Base_ICMS) "
    "VALUES (3, 1, 10, 5, 'N', 'S', 1, 18, 10, 'S');"
    "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Interest_Aliqu_ICMS_Fixo, Interest_Reducao_ICMS_Fixo, Interest_ID_Tipo_Trib_IPI) "
    "VALUES (4, 4, 0, 3);";
#undef VX_ALIQUOTAS
// Fiscal classifications 7 (company 1) and 8, product groups 1 and 2; group 1 assigned to 7.
const char *const Classificacao = "INSERT INTO PG_Classificacao_Fiscal (Codigo_Classificacao_Fiscal, ID_Empresa, Classificacao_Fiscal) "
                                  "VALUES (7, 1, '7208.51.00'), (8, 1, '7209.16.00');"
                                  "INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES (1, 'Frio'), (2, 'Quente');"
                                  "INSERT INTO PG_Classificacao_Fiscal_Grupo_Produto (Codigo_Classificacao_Fiscal, ID_Grupo_Produto) VALUES (7, 1);";
// Two open exchanges of third party 10 (one with an entry), one finalised, one of another third party.
const char *const Trocas = "INSERT INTO PG_Troca (ID_Troca, ID_Empresa, Data_Inclusao_Troca, ID_Resp_Inclusao, ID_Terceiro, "
                           "Descricao_Resu_Troca, Descricao_Troca, Data_Inicio_Troca, ID_Troca_Tabela_Custo, ID_Status_Troca) VALUES "
                           "(1, 1, '2025-01-02 08:00:00', 1, 10, 'Bobinas', 'Troca de bobinas', '2025-01-02 00:00:00', 1, 1), "
                           "(2, 1, '2025-01-03 08:00:00', 1, 10, 'Chapas', 'Troca de chapas', '2025-01-03 00:00:00', 1, 1), "
                           "(3, 1, '2025-01-04 08:00:00', 1, 10, 'Tubos', 'Troca de tubos', '2025-01-04 00:00:00', 1, 2), "
                           "(4, 1, '2025-01-05 08:00:00', 1, 11, 'Perfis', 'Troca de perfis', '2025-01-05 00:00:00', 1, 1); "
                           "INSERT INTO PG_Troca_Item (ID_Troca, Tipo_Lancamento_Troca, Serie_Nota_Fiscal_Troca, "
                           "Numero_Nota_Fiscal_Troca, Valor_Lancamento_Troca) VALUES (1, 'S', '1', 500, 1000.00), "
                           "(3, 'S', '1', 501, 10.00);";
// Closes exchange 1 of Trocas, which is open and has invoice 500 registered, so neither of those
// refusals applies. The request names no company, yet the queued e-mail is expected under company
// 1, the one stored on the exchange. The date 01/03/2024 10:00:00 must come back as 2024-03-01
// 10:00:00, and email_texto, email_com_copia and email_assunto as Corpo, Copia and Assunto. The
// row's query pairs the exchange with the whole outgoing mail table without a join condition, so
// the single expected line also proves that exactly one e-mail was queued.
const char *const FinalizarTroca1 =
    "<finalizar_troca><id_troca>1</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
    "</data_finalizacao_troca><observacao_finalizacao>E-Mail enviado em 01/03/2024 10:00:00 para ana</observacao_finalizacao>"
    "<email_texto>Texto</email_texto><email_enviado_para>ana</email_enviado_para><email_com_copia>bia</email_com_copia>"
    "<email_copia_oculta></email_copia_oculta><email_assunto>Finalização</email_assunto><id_status_troca>2</id_status_troca>"
    "</finalizar_troca>";
// Freight rows of carrier 3 (truck types 1 and 2, one without a per-ton cost) and carrier 4.
const char *const FreteCustos =
    "INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,"
    " ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada, Custo_Total_por_Viagem,"
    " ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES"
    " (3, 1, 1, 2, 55, 35, 1, 1, 12.50, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 1, 2, 12.50, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 2, 2, 12.5, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 3, 2, 13.00, NULL, 1, '2016-01-05 00:00:00'),"
    " (3, 1, 1, 2, 55, 35, 4, 2, NULL, 150.00, 1, '2016-01-05 00:00:00'),"
    " (4, 1, 1, 2, 55, 35, 1, 2, 12.50, NULL, 1, '2016-01-05 00:00:00');";
// Credit analyses of root 11222333 at status 4 (5), 8 (6) and 9 (7), and of another root (8);
// analysis 5 holds a restricted file (type 1) and a social contract, the closed one a file.
const char *const CreditoAnexos =
    "INSERT INTO PG_Tipo_Anexo_Credito (ID_Tipo_Anexo_Credito, Descricao_Tipo_Anexo_Credito, Exigir_Filial_do_CNPJ) VALUES"
    " (1, 'Parecer', 'N'), (2, 'Contrato Social', 'S');"
    "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito) VALUES"
    " (5, '11222333', 4), (6, '11222333', 8), (7, '11222333', 9), (8, '99888777', 4);"
    "INSERT INTO PG_Terceiro_Credito_Anexo (ID_Terceiro_Credito, ID_Tipo_Anexo_Credito, Nome_do_Arquivo_Anexo, ID_Resp_Inclusao_Anexo) VALUES"
    " (5, 1, 'Parecer_20160101000000.PDF', 2), (5, 2, 'Contrato Social_20160101000000.PDF', 2), (7, 2, 'Antigo.PDF', 2);";
// Credit analyses of root 12345678 at each stage: 1 ready to finalize, 2 in triage, 3 at
// management (approver 11), 4 in credit analysis with its new limits, 5 awaiting the final
// approval (new limits, unblock for sales only), 6 in credit analysis without new limits,
// 7 being filled with a limit of 0,50 and no approver. User 7 holds the triage behaviour in
// company 2 only, user 9 holds it refused, user 8 holds the credit analysis behaviour and
// user 10 is the final approver. The root has two records (two companies), blocked for sales
// in the first; another root's record is left alone.
const char *const AnalisesCredito =
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES"
    " (2, 7, 165, 'S'), (1, 9, 165, 'N'), (1, 8, 166, 'S');"
    "INSERT INTO FI_Parametro (ID_Empresa, ID_Resp_Aprov_Final_AC) VALUES (1, 10);"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, CNPJ_CPF, Limite_de_Credito, Limite_de_Credito_Seguradora,"
    " Limite_de_Credito_Diretoria, Limite_de_Credito_Seguradora_Anterior, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda,"
    " Bloqueado_Producao) VALUES (20, 1, '12345678000190', 100, 50, 200, 10, 'N', 'S', 'S'),"
    " (21, 2, '12345678000270', 100, 60, 200, 10, 'N', 'N', 'S'), (22, 1, '99999999000100', 1, 2, 3, 4, 'N', 'S', 'S');"
    "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, ID_Resp_Inclusao,"
    " Tipo_de_Analise_Credito, Limite_Solicitado, ID_Resp_Aprov_Gerencia, Novo_Limite, Novo_Limite_Seguradora,"
    " Novo_Limite_Seguradora_Negado, Novo_Limite_Diretoria, Desbloquear_Cliente_Venda, Desbloquear_Cliente_Producao) VALUES"
    " (1, '12345678', 1, 3, 'Revisão', 1000, 11, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (2, '12345678', 2, 3, 'Revisão', 1000, 11, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (3, '12345678', 3, 3, 'Revisão', 1000, 11, NULL, NULL, NULL, NULL, NULL, NULL),"
    " (4, '12345678', 4, 3, 'Revisão', 1000, 11, 500, 300, 'N', 700, 'S', 'S'),"
    " (5, '12345678', 8, 3, 'Revisão', 1000, 11, 5000.50, 3000, 'S', 7000, 'S', 'N'),"
    " (6, '12345678', 4, 3, 'Revisão', 1000, 11, 500, NULL, 'N', 700, 'N', 'N'),"
    " (7, '12345678', 1, 3, 'Cliente Novo', 0.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL);";
// Request to move an analysis to another status. Both arguments must be string literals, since
// they are joined to the XML around them: ANALISE_STATUS("1", "2") asks for analysis 1 to go to
// status 2. The rows accept only the moves from 1 to 2 and from 1 to 4; 1 to 3, 1 to 9 and 2 to 4
// are refused. They also fix the edge of the requested limit: 0.5 counts as not informed, while
// 0.51 passes. An absent approver stops the move to 2 but not the one to 4.
#define ANALISE_STATUS(analise, status)                                                                            \
    "<alterar_status_analise_credito><id_terceiro_credito>" analise "</id_terceiro_credito><id_status_terceiro_credito>" status \
    "</id_status_terceiro_credito></alterar_status_analise_credito>"
// The whole refusal reply of the status command. The text may be a literal or another macro that
// yields one: ANALISE_STATUS_IMPEDE is defined further down and still works, because a macro is
// expanded where it is used and not where it is defined. The text goes into the XML as it stands,
// so a character that the reply escapes has to be written here in its escaped form.
#define ANALISE_STATUS_RECUSA(texto) \
    "<alterar_status_analise_credito><mensagem_rejeicao>" texto "</mensagem_rejeicao></alterar_status_analise_credito>"
// Request for a decision, with level, action and deciding user as string literals. The accepted
// rows give these moves: level T at status 2 leads to 3 on A, 6 on R and 1 on D; G at 3 leads to
// 4, 6 and 1; at 4, level A takes D to 1 and level C takes A to 8; level D at 8 leads to 9 on A, 7
// on R and 4 on D. The letters A and D occur both as level and as action, so the order of the
// arguments matters. Lower case is accepted too, as the row with "t" and "r" shows.
#define ANALISE_DECISAO(analise, nivel, acao, entidade)                                                                  \
    "<aprov_repr_canc_analise_credito><id_terceiro_credito>" analise "</id_terceiro_credito><nivel_hierarquico>" nivel \
    "</nivel_hierarquico><aprov_repr_canc>" acao "</aprov_repr_canc><id_entidade>" entidade                             \
    "</id_entidade></aprov_repr_canc_analise_credito>"
// The same answer for an approval, a rejection and a return, so it cannot show which of them took
// place. The rows that expect it therefore also query the new status and stamps, or the limits of
// the third parties; a new row needs such a query to prove anything about the transition.
#define ANALISE_DECISAO_OK "<aprov_repr_canc_analise_credito><ok>S</ok></aprov_repr_canc_analise_credito>"
// The refusal reply of the decision command. It differs from ANALISE_STATUS_RECUSA only in its
// root element, which repeats the name of the command requested, so the two cannot be swapped even
// where they carry the same text.
#define ANALISE_DECISAO_RECUSA(texto) \
    "<aprov_repr_canc_analise_credito><mensagem_rejeicao>" texto "</mensagem_rejeicao></aprov_repr_canc_analise_credito>"
// One text covers a missing right at every level. Each row that expects it uses an analysis
// already at the stage of the level asked for, so that the user is the only reason to refuse: user
// 9 holds 165 with 'N', user 8 holds 166 and not 165, user 7 is not the approver recorded on
// analysis 3 and lacks 166 for analysis 4, and user 8 is not the final approver 10 of
// FI_Parametro. Moving one of these to an analysis at another stage would blur which rule refused
// it.
#define ANALISE_SEM_DIREITO ANALISE_DECISAO_RECUSA("Usuário sem permissão para esta decisão da Análise de Crédito!")
// Only the message, without XML, because both commands refuse with it and each wraps it in its own
// root element. In the two decision rows the user does hold the right of the level, user 7 for T
// on analysis 3 and user 10 for D on analysis 4, so the stage alone causes the refusal. The
// replies are compared exactly, so a change of wording or accent here has to match the server's
// text.
#define ANALISE_STATUS_IMPEDE "O Status atual da Análise de Crédito não permite esta operação!"
// The analysis' status and its four stamps (user or date present: "u"/"d", absent: "-").
#define ANALISE_CHECK(analise)                                                                                                 \
    "SELECT ID_Status_Terceiro_Credito, COALESCE(ID_Resp_Aprov_Triagem, 0), CASE WHEN Data_Aprov_Triagem IS NULL THEN '-' ELSE 'd' END, " \
    "CASE WHEN Data_Aprov_Gerencia IS NULL THEN '-' ELSE 'd' END, COALESCE(ID_Resp_Analise_Credito, 0), "                     \
    "CASE WHEN Data_Conclusao_Analise_Credito IS NULL THEN '-' ELSE 'd' END, COALESCE(ID_Resp_Aprov_Final, 0), "                \
    "CASE WHEN Data_Aprovacao_Final IS NULL THEN '-' ELSE 'd' END FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = " analise
// Reads every third party and not just those of the analysed root, so that record 22 of another
// root proves it was left alone. The order is fixed because the result is compared as one text. On
// approval of analysis 5, record 20 goes from 100, 50, 200 to 5000.5, 3000, 7000, and its old
// insurer limit 50 replaces the former 10. Its sales block turns from S to N with reason, user 10
// and a date; record 21 was not blocked for sales, so those three stay empty. The date shows only
// as "d" because it depends on the time of the run.
#define ANALISE_LIMITES                                                                                                      \
    "SELECT ID_Terceiro, Limite_de_Credito, Limite_de_Credito_Seguradora, Limite_de_Credito_Diretoria, "                     \
    "Limite_de_Credito_Seguradora_Anterior, Limite_de_Credito_Seguradora_Negado, Bloqueado_Venda, Bloqueado_Producao, "       \
    "COALESCE(Motivo_Bloqueio_Venda, '-'), COALESCE(ID_Resp_Bloqueio_Venda, 0), "                                            \
    "CASE WHEN Data_Bloqueio_Venda IS NULL THEN '-' ELSE 'd' END FROM PG_Terceiro ORDER BY ID_Terceiro"

// The fixtures reuse the same ids, such as third party 10, and several replies expect a first
// number of 1, so each row counts on tables free of what earlier rows stored. Requests write
// decimals with a comma and dates as day/month/year, while the query results show 12.5 and
// 2024-03-01. An empty reply text and an empty root element are different expectations:
// retornar_despesas finds nothing and answers with no text, retornar_condicao_pagamento answers
// with its bare element. The EDI_ and AVISO_ macros exist only between their #define and #undef
// inside the array, so new rows that use them belong within those stretches.
const CommandRow GeneralRows[] = {
    // ---- Geral: access and users
    {"Geral", "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 30, 'S'), (1, 2, 31, 'N');",
     "<validar_comportamento_entidade><id_empresa>1</id_empresa><id_entidade>2</id_entidade><id_comportamento>30</id_comportamento></validar_comportamento_entidade>",
     "<validar_comportamento_entidade><validar_ok>S</validar_ok></validar_comportamento_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 31, 'N');",
     "<validar_comportamento_entidade><id_empresa>1</id_empresa><id_entidade>2</id_entidade><id_comportamento>31</id_comportamento></validar_comportamento_entidade>",
     "<validar_comportamento_entidade><validar_ok>N</validar_ok></validar_comportamento_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Senha_Entidade) VALUES (2, 'Ana', 'ana', '{hash:SEGREDO}');"
              "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Aço & Cia');"
              "INSERT INTO CA_Entidade_Empresa (ID_Empresa, ID_Entidade, Acesso_Permitido) VALUES (1, 2, 'S');",
     "<verificar_acesso><login> ANA </login><senha>segredo</senha></verificar_acesso>",
     "<verificar_acesso><id_entidade>2</id_entidade><descricao_entidade>Ana</descricao_entidade><login_entidade>ana</login_entidade>"
     "<senha_entidade>…</senha_entidade><empresa><id_empresa>1</id_empresa><razao_social_empresa>Aço &amp; Cia</razao_social_empresa>"
     "</empresa></verificar_acesso>",
     "SELECT ID_Entidade, Acesso_Valido FROM VX_Sessao_Entidade", "2|S"},
    {"Geral", Users, "<verificar_acesso><login>ana</login><senha>errada</senha></verificar_acesso>", "",
     "SELECT COUNT(*) FROM VX_Sessao_Entidade", "0"},
    {"Geral", "INSERT INTO CA_Menu (ID_Menu, Nome_Menu, Descricao_Menu) VALUES (9001, 'mnuA', 'A'), (9002, 'mnuB', 'B');"
              "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) VALUES (1, 2, 9001, 'S'), (1, 2, 9002, 'N');"
              "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 2, 7);",
     "<select_menu><empresa>1</empresa><entidade>2</entidade></select_menu>",
     "<select_menu><representante><id_representante>7</id_representante></representante><nome_do_menu_no_bd>mnuA</nome_do_menu_no_bd></select_menu>"},
    {"Geral", "", "<select_menu><empresa>1</empresa><entidade>x</entidade></select_menu>", ""},
    {"Geral", Users, "<alterar_senha_entidade><id_entidade>3</id_entidade><senha_entidade>nova</senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><senha_entidade>…</senha_entidade></alterar_senha_entidade>",
     "SELECT (SELECT COUNT(*) FROM VX_Sessao_Entidade WHERE ID_Entidade = 3 AND Acesso_Valido = 'S'), "
     "(SELECT COUNT(*) FROM CA_Entidade WHERE Senha_Entidade IS NOT NULL)", "1|2"},
    {"Geral", Users, "<alterar_senha_entidade><id_entidade>9</id_entidade><senha_entidade>nova</senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><mensagem_rejeicao>Usuário 9 não encontrado.</mensagem_rejeicao></alterar_senha_entidade>",
     "SELECT COUNT(*) FROM VX_Sessao_Entidade", "0"},
    {"Geral", Users, "<alterar_senha_entidade><id_entidade>2</id_entidade><senha_entidade> </senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><mensagem_rejeicao>A nova senha não pode ser vazia.</mensagem_rejeicao></alterar_senha_entidade>"},
    {"Geral", "", "<alterar_senha_entidade><id_entidade>x</id_entidade><senha_entidade>a</senha_entidade></alterar_senha_entidade>",
     "<alterar_senha_entidade><mensagem_rejeicao>Usuário inválido: \"x\".</mensagem_rejeicao></alterar_senha_entidade>"},
    {"Geral", Users, "<verificar_senha_entidade><login>ana</login><senha> Segredo </senha></verificar_senha_entidade>",
     "<verificar_senha_entidade><senha_confere>S</senha_confere></verificar_senha_entidade>"},
    {"Geral", Users, "<verificar_senha_entidade><login>ana</login><senha>outra</senha></verificar_senha_entidade>",
     "<verificar_senha_entidade><senha_confere>N</senha_confere></verificar_senha_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-5}', '{digest:VELHA}');",
     "<verificar_historico_senha_entidade><id_entidade>2</id_entidade><senha>velha</senha></verificar_historico_senha_entidade>",
     "<verificar_historico_senha_entidade><senha_utilizada>S</senha_utilizada></verificar_historico_senha_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-100}', '{digest:VELHA}');",
     "<verificar_historico_senha_entidade><id_entidade>2</id_entidade><senha>velha</senha></verificar_historico_senha_entidade>",
     "<verificar_historico_senha_entidade><senha_utilizada>N</senha_utilizada></verificar_historico_senha_entidade>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-3}', '{digest:A}'), "
              "(2, '{days:-2}', '{digest:B}');",
     "<verificar_senha_expirada><id_entidade>2</id_entidade></verificar_senha_expirada>",
     "<verificar_senha_expirada><senha_expirada>N</senha_expirada></verificar_senha_expirada>"},
    {"Geral", "INSERT INTO CA_Entidade_Equipamento_Log (ID_Entidade, Data_Hora_Evento, Senha_Entidade) VALUES (2, '{days:-3}', '{digest:A}'), "
              "(2, '{days:-40}', '{digest:B}');",
     "<verificar_senha_expirada><id_entidade>2</id_entidade></verificar_senha_expirada>",
     "<verificar_senha_expirada><senha_expirada>S</senha_expirada></verificar_senha_expirada>"},
    {"Geral", Users, "<verificar_impressao_digital_entidade><id_entidade>2</id_entidade><senha>dedo</senha></verificar_impressao_digital_entidade>",
     "<verificar_impressao_digital_entidade><validacao_ok>S</validacao_ok></verificar_impressao_digital_entidade>"},

    // ---- Geral: workstations
    {"Geral", "", "<gravar_log_equipamento><id_equipamento>PC-01</id_equipamento><id_entidade>2</id_entidade>"
                  "<descricao_evento>Login</descricao_evento><senha_entidade>abc</senha_entidade></gravar_log_equipamento>",
     "<gravar_log_equipamento><id_log>1</id_log></gravar_log_equipamento>",
     "SELECT ID_Equipamento, ID_Entidade, Descricao_Evento, Senha_Entidade FROM CA_Entidade_Equipamento_Log", "PC-01|2|Login|{digest:ABC}"},
    {"Geral", "", "<gravar_log_equipamento><id_equipamento>PC-01</id_equipamento><id_entidade>x</id_entidade></gravar_log_equipamento>",
     "<gravar_log_equipamento><mensagem_rejeicao>Usuário inválido: \"x\".</mensagem_rejeicao></gravar_log_equipamento>",
     "SELECT COUNT(*) FROM CA_Entidade_Equipamento_Log", "0"},
    {"Geral", "", "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento><hostname>h1</hostname></atualizar_dados_equipamento>",
     "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento></atualizar_dados_equipamento>",
     "SELECT ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname, Processador FROM CA_Equipamento", "PC-01|PC-01|N|h1|"},
    {"Geral", "INSERT INTO CA_Equipamento (ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname) VALUES ('PC-01', 'Balcão', 'S', 'velho');",
     "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento><hostname>h1</hostname></atualizar_dados_equipamento>",
     "<atualizar_dados_equipamento><id_equipamento>PC-01</id_equipamento></atualizar_dados_equipamento>",
     "SELECT ID_Equipamento, Descricao_Equipamento, Disponivel, Hostname FROM CA_Equipamento", "PC-01|Balcão|S|h1"},
    {"Geral", "", "<atualizar_dados_equipamento><id_equipamento> </id_equipamento></atualizar_dados_equipamento>",
     "<atualizar_dados_equipamento><mensagem_rejeicao>Equipamento não informado.</mensagem_rejeicao></atualizar_dados_equipamento>"},

    // ---- Geral: users register
    {"Geral", "INSERT INTO CA_Entidade (ID_Entidade, Login_Entidade) VALUES (2, 'ana'), (3, 'bia');"
              "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido) VALUES (1, 2, 5, 'S'), (1, 3, 5, 'N'), "
              "(1, 2, 6, 'N'), (2, 2, 7, 'S');"
              "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 2, 40, 'S');",
     "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
     "<id_das_empresas_selecionadas>1</id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><ok>S</ok></copiar_direitos>",
     "SELECT 'C', ID_Comportamento, Acesso_Permitido FROM CA_Entidade_Comportamento WHERE ID_Entidade = 3 UNION ALL "
     "SELECT 'M', ID_Menu, Acesso_Permitido FROM CA_Modulo_Menu_Entidade WHERE ID_Entidade = 3 ORDER BY 1, 2", "C|40|S;M|5|S;M|6|N"},
    {"Geral", "", "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
                  "<id_das_empresas_selecionadas></id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><mensagem_rejeicao>Nenhuma empresa selecionada!</mensagem_rejeicao></copiar_direitos>"},
    {"Geral", "", "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
                  "<id_das_empresas_selecionadas>1,x</id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><mensagem_rejeicao>Valor inválido em \"id_das_empresas_selecionadas\": \"1,x\".</mensagem_rejeicao></copiar_direitos>"},
    {"Geral", "INSERT INTO CA_Entidade (ID_Entidade, Login_Entidade) VALUES (3, 'bia');",
     "<copiar_direitos><id_entidade_origem>2</id_entidade_origem><id_entidade_destino>3</id_entidade_destino>"
     "<id_das_empresas_selecionadas>1</id_das_empresas_selecionadas></copiar_direitos>",
     "<copiar_direitos><mensagem_rejeicao>Usuário de origem 2 não cadastrado.</mensagem_rejeicao></copiar_direitos>"},
    {"Geral", "INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES (1, 'Vendas'), (2, 'Compras');"
              "INSERT INTO CA_Tipo_Perfil (ID_Tipo_Perfil, ID_Departamento, Descricao_Tipo_Perfil) VALUES (10, 1, 'Vendedor'), "
              "(11, 2, 'Comprador'), (12, 1, 'Gerente');",
     "<retornar_xml_perfil_entidades/>",
     "<retornar_xml_perfil_entidades><departamento><id_departamento>2</id_departamento><descricao_departamento>Compras</descricao_departamento>"
     "<perfil><id_tipo_perfil>11</id_tipo_perfil><descricao_tipo_perfil>Comprador</descricao_tipo_perfil></perfil></departamento>"
     "<departamento><id_departamento>1</id_departamento><descricao_departamento>Vendas</descricao_departamento>"
     "<perfil><id_tipo_perfil>12</id_tipo_perfil><descricao_tipo_perfil>Gerente</descricao_tipo_perfil></perfil>"
     "<perfil><id_tipo_perfil>10</id_tipo_perfil><descricao_tipo_perfil>Vendedor</descricao_tipo_perfil></perfil></departamento>"
     "</retornar_xml_perfil_entidades>"},
    {"Geral", Users, "<update_ca_entidade_empresa_representante><id_entidade>2</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                     "<id_representante>7</id_representante></update_ca_entidade_empresa_representante>",
     "<update_ca_entidade_empresa_representante><ok>S</ok></update_ca_entidade_empresa_representante>",
     "SELECT ID_Empresa, ID_Entidade, ID_Representante FROM CA_Entidade_Empresa_Representante", "1|2|7"},
    {"Geral", "INSERT INTO CA_Entidade_Empresa_Representante (ID_Empresa, ID_Entidade, ID_Representante) VALUES (1, 2, 7), (1, 2, 8);",
     "<update_ca_entidade_empresa_representante><id_entidade>2</id_entidade><inserir>0</inserir><id_empresa>1</id_empresa>"
     "<id_representante>7</id_representante></update_ca_entidade_empresa_representante>",
     "<update_ca_entidade_empresa_representante><ok>S</ok></update_ca_entidade_empresa_representante>",
     "SELECT ID_Representante FROM CA_Entidade_Empresa_Representante", "8"},
    {"Geral", "", "<update_ca_entidade_empresa_representante><id_entidade>2</id_entidade><inserir>1</inserir><id_empresa>1</id_empresa>"
                  "<id_representante>7</id_representante></update_ca_entidade_empresa_representante>",
     "<update_ca_entidade_empresa_representante><mensagem_rejeicao>Valor inválido em \"inserir\": \"1\".</mensagem_rejeicao>"
     "</update_ca_entidade_empresa_representante>"},
    {"Geral", Users, "<update_ca_entidade_empresa_grupo_produto><id_entidade>2</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                     "<id_grupo_produto>4</id_grupo_produto></update_ca_entidade_empresa_grupo_produto>",
     "<update_ca_entidade_empresa_grupo_produto><ok>S</ok></update_ca_entidade_empresa_grupo_produto>",
     "SELECT ID_Empresa, ID_Entidade, ID_Grupo_Produto FROM CA_Entidade_Empresa_Grupo_Produto", "1|2|4"},
    {"Geral", "", "<update_ca_entidade_empresa_subgrupo_produto><id_entidade>9</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                  "<id_subgrupo_produto>4</id_subgrupo_produto></update_ca_entidade_empresa_subgrupo_produto>",
     "<update_ca_entidade_empresa_subgrupo_produto><mensagem_rejeicao>Usuário 9 não cadastrado.</mensagem_rejeicao>"
     "</update_ca_entidade_empresa_subgrupo_produto>",
     "SELECT COUNT(*) FROM CA_Entidade_Empresa_SubGrupo_Produto", "0"},
    {"Geral", Users, "<update_ca_entidade_empresa_subgrupo_produto><id_entidade>2</id_entidade><inserir>-1</inserir><id_empresa>1</id_empresa>"
                     "<id_subgrupo_produto>4</id_subgrupo_produto></update_ca_entidade_empresa_subgrupo_produto>",
     "<update_ca_entidade_empresa_subgrupo_produto><ok>S</ok></update_ca_entidade_empresa_subgrupo_produto>",
     "SELECT ID_Empresa, ID_Entidade, ID_SubGrupo_Produto FROM CA_Entidade_Empresa_SubGrupo_Produto", "1|2|4"},

    // ---- Geral: e-mail
    {"Geral", "", "<email_sender><toadress_list>ana; bia</toadress_list><subject>Oi</subject><body_text>Corpo</body_text>"
                  "<id_empresa>1</id_empresa><envio_de_email_forcado>-1</envio_de_email_forcado></email_sender>",
     "<email_sender><id_email>1</id_email></email_sender>",
     "SELECT Comando, ID_Empresa, Para, Assunto, Envio_Forcado, Formato_HTML FROM VX_EMail_Saida", "email_sender|1|ana; bia|Oi|S|N"},
    {"Geral", "", "<email_sender><subject>Oi</subject></email_sender>",
     "<email_sender><mensagem_rejeicao>A mensagem não tem destinatário.</mensagem_rejeicao></email_sender>",
     "SELECT COUNT(*) FROM VX_EMail_Saida", "0"},
    {"Geral", "", "<email_sender_externo><to_adress>x@y.com</to_adress><assunto>Nota</assunto><formato_html>S</formato_html>"
                  "<anexo_encriptado>SGVs\r\nbG8=</anexo_encriptado><nome_anexo_encriptado>C:\\tmp\\a.txt</nome_anexo_encriptado>"
                  "<id_entidade>2</id_entidade></email_sender_externo>",
     "<email_sender_externo><id_email>1</id_email></email_sender_externo>",
     "SELECT Para, Assunto, Nome_Anexo, Formato_HTML, ID_Entidade FROM VX_EMail_Saida", "x@y.com|Nota|a.txt|S|2"},
    {"Geral", "", "<email_sender_externo><to_adress>x@y.com</to_adress><anexo_encriptado>não é base64</anexo_encriptado></email_sender_externo>",
     "<email_sender_externo><mensagem_rejeicao>O anexo da mensagem não é um texto Base64 válido.</mensagem_rejeicao></email_sender_externo>",
     "SELECT COUNT(*) FROM VX_EMail_Saida", "0"},

    // ---- Geral: copies to the other branches
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail) VALUES (10, 1, 'Cliente A', '123', 'a@x'), "
              "(20, 2, 'Antigo', '123', NULL);",
     "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><ok>S</ok></atualizar_terceiro_nas_outras_filiais>",
     "SELECT ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, EMail FROM PG_Terceiro ORDER BY ID_Terceiro", "10|1|Cliente A|123|a@x;20|2|Cliente A|123|a@x"},
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF) VALUES (10, 1, 'Cliente A', '123');",
     "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><ok>S</ok></atualizar_terceiro_nas_outras_filiais>",
     "SELECT ID_Empresa, Razao_Social, CNPJ_CPF FROM PG_Terceiro ORDER BY ID_Empresa", "1|Cliente A|123;2|Cliente A|123"},
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (10, 1, 'Cliente A');",
     "<atualizar_terceiro_nas_outras_filiais><id_terceiro>10</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><mensagem_rejeicao>Terceiro 10 sem CNPJ/CPF não pode ser copiado para as outras filiais."
     "</mensagem_rejeicao></atualizar_terceiro_nas_outras_filiais>",
     "SELECT COUNT(*) FROM PG_Terceiro", "1"},
    {"Geral", "", "<atualizar_terceiro_nas_outras_filiais><id_terceiro>99</id_terceiro></atualizar_terceiro_nas_outras_filiais>",
     "<atualizar_terceiro_nas_outras_filiais><mensagem_rejeicao>Terceiro 99 não encontrado.</mensagem_rejeicao></atualizar_terceiro_nas_outras_filiais>"},
    {"Geral", "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Empresa_Grupo) VALUES (1, 'Aço Sul', 9), (2, 'Aço Norte', 9), (3, 'Avulsa', NULL);"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (10, 1, 'Rep', 'S'), "
              "(20, 3, 'Outro', 'S');",
     "<atualizar_representante_nas_outras_filiais><id_representante>10</id_representante></atualizar_representante_nas_outras_filiais>",
     "<atualizar_representante_nas_outras_filiais><ok>S</ok></atualizar_representante_nas_outras_filiais>",
     "SELECT ID_Empresa, Nome_Razao_Representante, Disponivel, ID_Representante_Origem FROM PG_Representante ORDER BY ID_Empresa",
     "1|Rep|S|~;2|Rep|S|10;3|Outro|S|~"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social) VALUES (10, 1, 'Cliente A');",
     "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro><id_resp_ultima_modificacao>5</id_resp_ultima_modificacao>"
     "</atualizar_responsavel_ultima_alteracao_terceiro>",
     "<atualizar_responsavel_ultima_alteracao_terceiro><ok>S</ok></atualizar_responsavel_ultima_alteracao_terceiro>",
     "SELECT ID_Resp_Ultima_Modificacao, COUNT(Data_Ultima_Modificacao) FROM PG_Terceiro GROUP BY ID_Resp_Ultima_Modificacao", "5|1"},
    {"Geral", "", "<atualizar_responsavel_ultima_alteracao_terceiro><id_terceiro>10</id_terceiro></atualizar_responsavel_ultima_alteracao_terceiro>",
     "<atualizar_responsavel_ultima_alteracao_terceiro><mensagem_rejeicao>Valor inválido em \"id_resp_ultima_modificacao\": \"\"."
     "</mensagem_rejeicao></atualizar_responsavel_ultima_alteracao_terceiro>"},

    // ---- Representatives and the links of a third party
    {"Geral", "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES "
              "(3, 1, 'ACME', 'S'), (7, 1, 'Beta', 'S'), (9, 1, 'ACME', 'S'), (12, 1, 'Zeta', 'S'), (13, 1, 'Alfa', 'N'), (14, 2, 'Outra', 'S');",
     "<retornar_representante><id_empresa>1</id_empresa></retornar_representante>",
     "<retornar_representante><representante><id_representante>3</id_representante><nome_razao_representante>ACME</nome_razao_representante>"
     "</representante><representante><id_representante>9</id_representante><nome_razao_representante>ACME</nome_razao_representante>"
     "</representante><representante><id_representante>7</id_representante><nome_razao_representante>Beta</nome_razao_representante>"
     "</representante><representante><id_representante>12</id_representante><nome_razao_representante>Zeta</nome_razao_representante>"
     "</representante></retornar_representante>"},
    {"Geral", "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES "
              "(3, 1, 'ACME', 'S'), (7, 1, 'Beta', 'S'), (12, 1, 'Zeta', 'N'), (13, 2, 'Outra', 'S');",
     "<retornar_representante><id_empresa>1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual>7, 12, 13"
     "</id_dos_representantes_vinculados_a_entidade_atual></retornar_representante>",
     "<retornar_representante><representante><id_representante>7</id_representante><nome_razao_representante>Beta</nome_razao_representante>"
     "</representante></retornar_representante>"},
    {"Geral", "", "<retornar_representante><id_empresa>1</id_empresa><id_dos_representantes_vinculados_a_entidade_atual>7) or (1=1"
                  "</id_dos_representantes_vinculados_a_entidade_atual></retornar_representante>",
     "<retornar_representante><mensagem_rejeicao>Valor inválido em \"id_dos_representantes_vinculados_a_entidade_atual\": \"7) or (1=1\"."
     "</mensagem_rejeicao></retornar_representante>"},
    {"Geral", "", "<retornar_representante><id_empresa>1</id_empresa></retornar_representante>", "<retornar_representante/>"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES (1, 'Cliente'), (2, 'Fornecedor');"
              "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1);",
     "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>2</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><ok>S</ok></inserir_pg_terceiro_tipo>",
     "SELECT ID_Terceiro, ID_Tipo_Terceiro FROM PG_Terceiro_Tipo ORDER BY ID_Tipo_Terceiro", "10|1;10|2"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Tipo_Terceiro (ID_Tipo_Terceiro, Descricao_Tipo_Terceiro) VALUES (1, 'Cliente');"
              "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1);",
     "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><ok>S</ok></inserir_pg_terceiro_tipo>",
     "SELECT ID_Terceiro, ID_Tipo_Terceiro FROM PG_Terceiro_Tipo", "10|1"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');",
     "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>5</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><mensagem_rejeicao>Tipo de terceiro 5 não encontrado.</mensagem_rejeicao></inserir_pg_terceiro_tipo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Tipo", "0"},
    {"Geral", "", "<inserir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></inserir_pg_terceiro_tipo>",
     "<inserir_pg_terceiro_tipo><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></inserir_pg_terceiro_tipo>"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME'), (11, 1, 'Beta');"
              "INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10, 1), (10, 2), (11, 1);",
     "<excluir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></excluir_pg_terceiro_tipo>",
     "<excluir_pg_terceiro_tipo><ok>S</ok></excluir_pg_terceiro_tipo>",
     "SELECT ID_Terceiro, ID_Tipo_Terceiro FROM PG_Terceiro_Tipo ORDER BY ID_Terceiro, ID_Tipo_Terceiro", "10|2;11|1"},
    {"Geral", "", "<excluir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>x</id_tipo_terceiro></excluir_pg_terceiro_tipo>",
     "<excluir_pg_terceiro_tipo><mensagem_rejeicao>Valor inválido em \"id_tipo_terceiro\": \"x\".</mensagem_rejeicao></excluir_pg_terceiro_tipo>"},
    {"Geral", "", "<excluir_pg_terceiro_tipo><id_terceiro>10</id_terceiro><id_tipo_terceiro>1</id_tipo_terceiro></excluir_pg_terceiro_tipo>",
     "<excluir_pg_terceiro_tipo><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></excluir_pg_terceiro_tipo>"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel, MP_Perc_Comissao, "
              "PA_Perc_Comissao) VALUES (7, 1, 'Beta', 'S', 1.5, 2.25);",
     "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><ok>S</ok></update_pg_terceiro_representante>",
     "SELECT ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, MP_Perc_Comissao_Comprador, PA_Perc_Comissao_Representante, "
     "PA_Perc_Comissao_Comprador FROM PG_Terceiro_Representante", "10|7|1.5|0|2.25|0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (7, 1, 'Beta', 'S');",
     "<update_pg_terceiro_representante><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><ok>S</ok></update_pg_terceiro_representante>",
     "SELECT ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante, PA_Perc_Comissao_Comprador FROM PG_Terceiro_Representante",
     "10|7|0|0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Representante (ID_Representante, ID_Empresa, Nome_Razao_Representante, Disponivel) VALUES (7, 1, 'Beta', 'S'), "
              "(8, 1, 'Gama', 'S');"
              "INSERT INTO PG_Terceiro_Representante (ID_Terceiro, ID_Representante, MP_Perc_Comissao_Representante) VALUES (10, 7, 3), (10, 8, 4);",
     "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>0</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><ok>S</ok></update_pg_terceiro_representante>",
     "SELECT ID_Terceiro, ID_Representante FROM PG_Terceiro_Representante", "10|8"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');",
     "<update_pg_terceiro_representante><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
     "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><mensagem_rejeicao>Representante 7 não encontrado.</mensagem_rejeicao></update_pg_terceiro_representante>",
     "SELECT COUNT(*) FROM PG_Terceiro_Representante", "0"},
    {"Geral", "", "<update_pg_terceiro_representante><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
                  "<inserir>-1</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></update_pg_terceiro_representante>"},
    {"Geral", "", "<update_pg_terceiro_representante><id_terceiro>10</id_terceiro><id_representante>7</id_representante>"
                  "<inserir>S</inserir></update_pg_terceiro_representante>",
     "<update_pg_terceiro_representante><mensagem_rejeicao>Valor inválido em \"inserir\": \"S\".</mensagem_rejeicao></update_pg_terceiro_representante>"},
    {"Geral", "INSERT INTO PG_Terceiro_Credito (ID_Status_Terceiro_Credito, ID_Resp_Aprov_Gerencia) VALUES (3, 2);",
     "<verificar_analises_de_credito_pendentes><id_entidade>2</id_entidade></verificar_analises_de_credito_pendentes>",
     "<verificar_analises_de_credito_pendentes><analises_de_credito_pendentes>S</analises_de_credito_pendentes>"
     "</verificar_analises_de_credito_pendentes>"},

    // ---- Generic selects, on every module
    {"Geral", "INSERT INTO CA_Departamento (ID_Departamento, Descricao_Departamento) VALUES (1, 'Vendas & Cia');",
     "<select_generico><sentenca_sql>Select ID_Departamento, Descricao_Departamento From CA_Departamento</sentenca_sql></select_generico>",
     "<select_generico><item><id_departamento>1</id_departamento><descricao_departamento>Vendas &amp; Cia</descricao_departamento></item>"
     "</select_generico>"},
    {"Geral", "", "<select_generico><sentenca_sql>Select * From CA_Departamento</sentenca_sql></select_generico>", ""},
    // ---- Geral / SFI: the general registers' pickers
    {"Geral", Hierarchy, "<retornar_arvore_entidades><id_entidade>1</id_entidade><id_grupo_entidade>3</id_grupo_entidade></retornar_arvore_entidades>",
     "<retornar_arvore_entidades><nivel><descricao>Diretoria</descricao><item><id_entidade>7</id_entidade><nome_entidade>Fábio</nome_entidade></item></nivel>"
     "<nivel><descricao>Gerência</descricao><item><id_entidade>2</id_entidade><nome_entidade>Ana</nome_entidade></item></nivel>"
     "<nivel><descricao>Operação</descricao><item><id_entidade>3</id_entidade><nome_entidade>Bia</nome_entidade></item>"
     "<item><id_entidade>4</id_entidade><nome_entidade>Caio</nome_entidade></item></nivel></retornar_arvore_entidades>"},
    {"Geral", Hierarchy, "<retornar_arvore_entidades><id_entidade>2</id_entidade><id_grupo_entidade>2</id_grupo_entidade></retornar_arvore_entidades>",
     "<retornar_arvore_entidades><nivel><descricao>Diretoria</descricao><item><id_entidade>7</id_entidade><nome_entidade>Fábio</nome_entidade></item>"
     "<item><id_entidade>1</id_entidade><nome_entidade>Zeca</nome_entidade></item></nivel>"
     "<nivel><descricao>Gerência</descricao></nivel></retornar_arvore_entidades>"},
    {"Geral", Hierarchy, "<retornar_arvore_entidades><id_entidade>1</id_entidade><id_grupo_entidade>0</id_grupo_entidade></retornar_arvore_entidades>", ""},
    {"Geral", "", "<retornar_arvore_entidades><id_entidade>1</id_entidade></retornar_arvore_entidades>",
     "<retornar_arvore_entidades><mensagem_rejeicao>Valor inválido em \"id_grupo_entidade\": \"\".</mensagem_rejeicao></retornar_arvore_entidades>"},
    {"Geral", CostCentres, "<retornar_centro_custo><id_empresa>1</id_empresa></retornar_centro_custo>",
     "<retornar_centro_custo><grupo_centro_custo><id_centro_custo_grupo>3</id_centro_custo_grupo><descr_centro_custo_grupo>ADM</descr_centro_custo_grupo>"
     "</grupo_centro_custo><grupo_centro_custo><id_centro_custo_grupo>12</id_centro_custo_grupo><descr_centro_custo_grupo>PRODUCAO</descr_centro_custo_grupo>"
     "<centro_custo><id_centro_custo>345</id_centro_custo><descricao_cc>CORTE</descricao_cc></centro_custo>"
     "<centro_custo><id_centro_custo>1000001</id_centro_custo><descricao_cc>DOBRA</descricao_cc></centro_custo>"
     "</grupo_centro_custo></retornar_centro_custo>"},
    {"Geral", CostCentres, "<retornar_centro_custo><id_empresa>5</id_empresa></retornar_centro_custo>", ""},
    {"Geral", "INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa) VALUES (1, 1, 'Fretes'), (2, 1, 'Aluguel'), (3, 2, 'Energia');",
     "<retornar_despesas><id_empresa>1</id_empresa></retornar_despesas>",
     "<retornar_despesas><despesa><id_despesa>2</id_despesa><descricao_despesa>Aluguel</descricao_despesa></despesa>"
     "<despesa><id_despesa>1</id_despesa><descricao_despesa>Fretes</descricao_despesa></despesa></retornar_despesas>"},
    {"Geral", "", "<retornar_despesas><id_empresa>1</id_empresa></retornar_despesas>", ""},
    // ---- Geral: payment conditions
    {"Geral", "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
              " Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda) VALUES"
              " (1, 1, '30 DIAS', 'S', 'S', 'N'), (2, 1, 'À VISTA', 'S', 'S', 'S'), (3, 1, 'ANTIGA', 'N', 'S', 'S'),"
              " (4, 2, 'DA FILIAL', 'S', 'S', 'S'), (5, 1, '28 DIAS & FINANCEIRO', 'S', 'N', 'S');",
     "<retornar_condicao_pagamento><id_empresa>1</id_empresa><operacao_de_venda>S</operacao_de_venda></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>5</id_condicao_pagamento>"
     "<descricao_resu_cond_pagto>28 DIAS &amp; FINANCEIRO</descricao_resu_cond_pagto></condicao_pagamento>"
     "<condicao_pagamento><id_condicao_pagamento>2</id_condicao_pagamento><descricao_resu_cond_pagto>À VISTA</descricao_resu_cond_pagto>"
     "</condicao_pagamento></retornar_condicao_pagamento>"},
    {"Geral", "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
              " Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda) VALUES"
              " (1, 1, '30 DIAS', 'S', 'S', 'N'), (2, 1, 'À VISTA', 'S', 'N', 'S'), (3, 1, 'ANTIGA', 'N', 'S', 'S');",
     "<retornar_condicao_pagamento><id_empresa>1</id_empresa><operacao_de_compra>S</operacao_de_compra></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>1</id_condicao_pagamento>"
     "<descricao_resu_cond_pagto>30 DIAS</descricao_resu_cond_pagto></condicao_pagamento></retornar_condicao_pagamento>"},
    {"Geral", "INSERT INTO PG_Condicao_Pagamento (ID_Condicao_Pagamento, ID_Empresa, Descricao_Resu_Cond_Pagto, Cond_Pagto_Disponivel,"
              " Disponivel_para_Op_de_Compra, Disponivel_para_Op_de_Venda) VALUES (1, 1, '30 DIAS', 'S', 'N', 'N');",
     "<retornar_condicao_pagamento><id_empresa>1</id_empresa></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><condicao_pagamento><id_condicao_pagamento>1</id_condicao_pagamento>"
     "<descricao_resu_cond_pagto>30 DIAS</descricao_resu_cond_pagto></condicao_pagamento></retornar_condicao_pagamento>"},
    {"Geral", "", "<retornar_condicao_pagamento><id_empresa>7</id_empresa></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento/>"},
    {"Geral", "", "<retornar_condicao_pagamento><id_empresa>um</id_empresa></retornar_condicao_pagamento>",
     "<retornar_condicao_pagamento><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"um\".</mensagem_rejeicao></retornar_condicao_pagamento>"},
    // ---- Geral: holidays and the companies they apply in
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>0</inserir><feriado_data>01/05/2016</feriado_data><id_empresa>1</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT ID_Empresa, Feriado_Aplicado_na_Empresa FROM PG_Feriado_Empresa ORDER BY ID_Empresa", "1|N"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data><id_empresa>2</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT ID_Empresa, Feriado_Aplicado_na_Empresa FROM PG_Feriado_Empresa ORDER BY ID_Empresa", "1|S;2|S"},
    {"Geral", Holiday, // a new holiday: every available company without a row gets one
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT ID_Empresa, Feriado_Aplicado_na_Empresa FROM PG_Feriado_Empresa ORDER BY ID_Empresa", "1|S;2|S"},
    {"Geral", Holiday, // removed with its company rows; the other holiday stays
     "<update_pg_feriado_empresa><inserir>False</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><ok>S</ok></update_pg_feriado_empresa>",
     "SELECT (SELECT COUNT(*) FROM PG_Feriado), (SELECT COUNT(*) FROM PG_Feriado_Empresa)", "1|0"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>02/05/2016</feriado_data><id_empresa>1</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Feriado 02/05/2016 não cadastrado.</mensagem_rejeicao></update_pg_feriado_empresa>",
     "SELECT COUNT(*) FROM PG_Feriado_Empresa", "1"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>01/05/2016</feriado_data><id_empresa>7</id_empresa></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Empresa 7 não cadastrada.</mensagem_rejeicao></update_pg_feriado_empresa>",
     "SELECT COUNT(*) FROM PG_Feriado_Empresa", "1"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>-1</inserir><feriado_data>31/02/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Valor inválido em \"feriado_data\": \"31/02/2016\".</mensagem_rejeicao></update_pg_feriado_empresa>"},
    {"Geral", Holiday, "<update_pg_feriado_empresa><inserir>-1</inserir></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Valor inválido em \"feriado_data\": \"\".</mensagem_rejeicao></update_pg_feriado_empresa>"},
    {"Geral", Holiday,
     "<update_pg_feriado_empresa><inserir>talvez</inserir><feriado_data>01/05/2016</feriado_data></update_pg_feriado_empresa>",
     "<update_pg_feriado_empresa><mensagem_rejeicao>Valor inválido em \"inserir\": \"talvez\".</mensagem_rejeicao></update_pg_feriado_empresa>"},
    // ---- Geral: taxation trees and rates
    {"Geral", Arvores, "<retornar_arvore_ipi_cst_grupo></retornar_arvore_ipi_cst_grupo>",
     "<retornar_arvore_ipi_cst_grupo><tipo_tributacao><id_tipo_tributacao>1</id_tipo_tributacao><descricao_tipo_tributacao>Tributado"
     "</descricao_tipo_tributacao><ipi_cst_grupo><id_ipi_cst_grupo>1</id_ipi_cst_grupo><descricao_ipi_cst_grupo>Entrada com crédito"
     "</descricao_ipi_cst_grupo></ipi_cst_grupo><ipi_cst_grupo><id_ipi_cst_grupo>2</id_ipi_cst_grupo><descricao_ipi_cst_grupo>Saída tributada"
     "</descricao_ipi_cst_grupo></ipi_cst_grupo></tipo_tributacao><tipo_tributacao><id_tipo_tributacao>5</id_tipo_tributacao>"
     "<descricao_tipo_tributacao>Diferido</descricao_tipo_tributacao></tipo_tributacao></retornar_arvore_ipi_cst_grupo>"},
    {"Geral", Arvores, "<retornar_arvore_icms_cst></retornar_arvore_icms_cst>",
     "<retornar_arvore_icms_cst><tipo_tributacao><id_tipo_tributacao>1</id_tipo_tributacao><descricao_tipo_tributacao>Tributado"
     "</descricao_tipo_tributacao><icms_cst><codigo_icms_cst>00</codigo_icms_cst><descricao_icms_cst>Integral</descricao_icms_cst></icms_cst>"
     "<icms_cst><codigo_icms_cst>5</codigo_icms_cst><descricao_icms_cst>Antiga</descricao_icms_cst></icms_cst></tipo_tributacao>"
     "<tipo_tributacao><id_tipo_tributacao>5</id_tipo_tributacao><descricao_tipo_tributacao>Diferido</descricao_tipo_tributacao>"
     "</tipo_tributacao></retornar_arvore_icms_cst>"},
    {"Geral", "", "<retornar_arvore_icms_cst></retornar_arvore_icms_cst>", "<retornar_arvore_icms_cst/>"},
    // SP -> MG on an entry/exit type taxing IPI interstate: the classification's interstate IPI
    // rate and the SP->MG row; the children's order does not matter.
    {"Geral", Aliquotas,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>7</id_produto><terceiro_origem>10</terceiro_origem>"
     "<terceiro_destino>20</terceiro_destino><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>12</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>5</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>1</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    {"Geral", Aliquotas,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_entrada_saida>1</id_entrada_saida><terceiro_destino>20</terceiro_destino>"
     "<id_produto>7</id_produto><terceiro_origem>10</terceiro_origem></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>12</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>5</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>1</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    // The classification's interstate "ICMS Fixo": its type, rate, reduction and flag.
    {"Geral", Aliquotas_ICMS_Fixo,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_produto>7</id_produto><terceiro_origem>10</terceiro_origem>"
     "<terceiro_destino>20</terceiro_destino><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>18</aliquota_icms><perc_reducao_icms>10</perc_reducao_icms><aliquota_ipi>5</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>1</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms>S</reduzir_base_icms></retornar_aliquotas>"},
    // No product: IPI 0. Both sides the company's (inside SP): the state set (IPI type 2) and
    // the SP->SP row, whose reduction sets "Reduzir Base".
    {"Geral", Aliquotas,
     "<retornar_aliquotas><id_empresa>1</id_empresa><id_entrada_saida>1</id_entrada_saida></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>18</aliquota_icms><perc_reducao_icms>33,33</perc_reducao_icms><aliquota_ipi>0</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>2</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms>S</reduzir_base_icms></retornar_aliquotas>"},
    // An interstate purchase: the purchase origin's block (IPI type 3: no rate) and its fixed
    // interstate rate over the classification's.
    {"Geral", Aliquotas_ICMS_Fixo,
     "<retornar_aliquotas><id_empresa>1</id_empresa><terceiro_origem>20</terceiro_origem><id_produto>7</id_produto>"
     "<id_origem_compra>4</id_origem_compra></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>4</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>0</aliquota_ipi>"
     "<id_tipo_tributacao_icms>1</id_tipo_tributacao_icms><id_tipo_tributacao_ipi>3</id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    // Nothing known: zeros and empty types, every child present.
    {"Geral", "", "<retornar_aliquotas><id_empresa>x</id_empresa><id_produto>0</id_produto></retornar_aliquotas>",
     "<retornar_aliquotas><aliquota_icms>0</aliquota_icms><perc_reducao_icms>0</perc_reducao_icms><aliquota_ipi>0</aliquota_ipi>"
     "<id_tipo_tributacao_icms></id_tipo_tributacao_icms><id_tipo_tributacao_ipi></id_tipo_tributacao_ipi>"
     "<reduzir_base_icms></reduzir_base_icms></retornar_aliquotas>"},
    // ---- Geral: the product groups of a fiscal classification
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>2</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT Codigo_Classificacao_Fiscal, ID_Grupo_Produto FROM PG_Classificacao_Fiscal_Grupo_Produto "
     "ORDER BY Codigo_Classificacao_Fiscal, ID_Grupo_Produto", "7|1;7|2"},
    {"Geral", Classificacao, // already assigned: nothing more
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>1</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT Codigo_Classificacao_Fiscal, ID_Grupo_Produto FROM PG_Classificacao_Fiscal_Grupo_Produto", "7|1"},
    {"Geral", Classificacao, // removed; the same group of another classification would stay
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>1</id_grupo_produto><inserir>0</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "0"},
    {"Geral", Classificacao, // removing a pair that is not there changes nothing
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>8</codigo_classificacao_fiscal>"
     "<id_grupo_produto>1</id_grupo_produto><inserir>0</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><ok>S</ok></update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT Codigo_Classificacao_Fiscal, ID_Grupo_Produto FROM PG_Classificacao_Fiscal_Grupo_Produto", "7|1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>9</codigo_classificacao_fiscal>"
     "<id_grupo_produto>2</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Classificação Fiscal 9 não cadastrada.</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>8</codigo_classificacao_fiscal>"
     "<id_grupo_produto>5</id_grupo_produto><inserir>-1</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Grupo de Produto 5 não cadastrado.</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><codigo_classificacao_fiscal>7</codigo_classificacao_fiscal>"
     "<id_grupo_produto>2</id_grupo_produto><inserir>sim</inserir></update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Valor inválido em \"inserir\": \"sim\".</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "SELECT COUNT(*) FROM PG_Classificacao_Fiscal_Grupo_Produto", "1"},
    {"Geral", Classificacao,
     "<update_pg_classificacao_fiscal_grupo_produto><id_grupo_produto>2</id_grupo_produto><inserir>-1</inserir>"
     "</update_pg_classificacao_fiscal_grupo_produto>",
     "<update_pg_classificacao_fiscal_grupo_produto><mensagem_rejeicao>Valor inválido em \"codigo_classificacao_fiscal\": \"\".</mensagem_rejeicao>"
     "</update_pg_classificacao_fiscal_grupo_produto>"},
    // Exchanges: the picker's list, and the finalisation with its e-mail.
    {"Geral", Trocas,
     "<retornar_troca><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>",
     "<retornar_troca><troca><id_troca>1</id_troca><descricao_resu_troca>Bobinas</descricao_resu_troca></troca>"
     "<troca><id_troca>2</id_troca><descricao_resu_troca>Chapas</descricao_resu_troca></troca></retornar_troca>"},
    {"Geral", Trocas,
     "<retornar_troca><id_empresa>2</id_empresa><id_terceiro>10</id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>",
     ""},
    {"Geral", Trocas, "<retornar_troca><id_empresa>1</id_empresa><id_terceiro></id_terceiro><id_status_troca>1</id_status_troca></retornar_troca>",
     "<retornar_troca><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"\".</mensagem_rejeicao></retornar_troca>"},
    {"Geral", Trocas, FinalizarTroca1, "<finalizar_troca><validar_ok>S</validar_ok></finalizar_troca>",
     "SELECT T.ID_Troca, T.ID_Status_Troca, T.Data_Finalizacao_Troca, T.ID_Resp_Finalizacao, T.EMail_Enviado_para, "
     "T.Observacao_Finalizacao, E.Comando, E.ID_Empresa, E.Para, E.Copia, E.Assunto, E.Corpo "
     "FROM PG_Troca T, VX_EMail_Saida E WHERE T.ID_Troca = 1",
     "1|2|2024-03-01 10:00:00|7|ana|E-Mail enviado em 01/03/2024 10:00:00 para ana|finalizar_troca|1|ana|bia|Finalização|Texto"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>2</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><email_enviado_para>ana</email_enviado_para><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>Não foram registradas Notas Fiscais para a Troca 2."
     "</mensagem_rejeicao></finalizar_troca>",
     "SELECT ID_Status_Troca, (SELECT COUNT(*) FROM VX_EMail_Saida) FROM PG_Troca WHERE ID_Troca = 2", "1|0"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>3</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><email_enviado_para>ana</email_enviado_para><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>A Troca 3 não está Aberta.</mensagem_rejeicao></finalizar_troca>",
     "SELECT COUNT(*) FROM VX_EMail_Saida", "0"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>9</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><email_enviado_para>ana</email_enviado_para><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>Troca 9 não cadastrada.</mensagem_rejeicao></finalizar_troca>"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>1</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>01/03/2024 10:00:00"
     "</data_finalizacao_troca><id_status_troca>2</id_status_troca></finalizar_troca>",
     "<finalizar_troca><validar_ok>N</validar_ok><mensagem_rejeicao>A mensagem não tem destinatário.</mensagem_rejeicao></finalizar_troca>",
     "SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1", "1"},
    {"Geral", Trocas,
     "<finalizar_troca><id_troca>1</id_troca><id_entidade>7</id_entidade><data_finalizacao_troca>amanhã</data_finalizacao_troca>"
     "<email_enviado_para>ana</email_enviado_para></finalizar_troca>",
     "<finalizar_troca><mensagem_rejeicao>Valor inválido em \"data_finalizacao_troca\": \"amanhã\".</mensagem_rejeicao></finalizar_troca>",
     "SELECT ID_Status_Troca FROM PG_Troca WHERE ID_Troca = 1", "1"},
    // A new customer's sales destination: the default while it has none in the company.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><ok>S</ok></inserir_pg_destino_venda_terceiro>",
     "SELECT ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro, "
     "CASE WHEN Data_Incl_Alteracao IS NULL THEN 'N' ELSE 'S' END FROM PG_Destino_Venda_Terceiro", "1|10|1|S|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização'),"
              " (1, 2, 'Consumo');"
              "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro) VALUES (1, 10, 2, 'S');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><ok>S</ok></inserir_pg_destino_venda_terceiro>",
     "SELECT ID_Destino_Venda, Destino_Padrao_do_Terceiro FROM PG_Destino_Venda_Terceiro ORDER BY ID_Destino_Venda", "1|N;2|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização');"
              "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro, "
              "Observacao_ou_Justificativa) VALUES (1, 10, 1, 'N', 'Antigo');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><ok>S</ok></inserir_pg_destino_venda_terceiro>",
     "SELECT ID_Destino_Venda, Destino_Padrao_do_Terceiro, Observacao_ou_Justificativa FROM PG_Destino_Venda_Terceiro", "1|N|Antigo"},
    {"Geral", "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Industrialização');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><mensagem_rejeicao>Terceiro 10 não encontrado.</mensagem_rejeicao></inserir_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (2, 1, 'Outra empresa');",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>10</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><mensagem_rejeicao>Destino de venda 1 não encontrado.</mensagem_rejeicao>"
     "</inserir_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "",
     "<inserir_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_terceiro>dez</id_terceiro><id_destino_venda>1</id_destino_venda>"
     "</inserir_pg_destino_venda_terceiro>",
     "<inserir_pg_destino_venda_terceiro><mensagem_rejeicao>Valor inválido em \"id_terceiro\": \"dez\".</mensagem_rejeicao>"
     "</inserir_pg_destino_venda_terceiro>"},

    // ---- Geral: the assignment lists of a third party
    // A destination added with the zero date: no expiry, the server's time, the given fields.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 3, 'Revenda');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa>Cliente novo</observacao_ou_justificativa><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><destino_padrao_do_terceiro>N</destino_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><ok>S</ok></update_pg_destino_venda_terceiro>",
     "SELECT ID_Empresa, ID_Terceiro, ID_Destino_Venda, Observacao_ou_Justificativa, Data_Expiracao, ID_Resp_Incl_Alteracao, "
     "Destino_Padrao_do_Terceiro, CASE WHEN Data_Incl_Alteracao IS NULL THEN 'N' ELSE 'S' END FROM PG_Destino_Venda_Terceiro",
     "1|10|3|Cliente novo|~|1|N|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 3, 'Revenda');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa></observacao_ou_justificativa><data_expiracao>31/05/2025</data_expiracao>"
     "<id_resp_incl_alteracao>2</id_resp_incl_alteracao><destino_padrao_do_terceiro>S</destino_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><ok>S</ok></update_pg_destino_venda_terceiro>",
     "SELECT SUBSTR(CAST(Data_Expiracao AS VARCHAR(20)), 1, 10), Destino_Padrao_do_Terceiro FROM PG_Destino_Venda_Terceiro",
     "2025-05-31|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 1, 'Consumo'), (1, 3, 'Revenda');"
              "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro) VALUES (1, 10, 1, 'S');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao><id_resp_incl_alteracao>1</id_resp_incl_alteracao>"
     "<destino_padrao_do_terceiro>S</destino_padrao_do_terceiro><inserir>True</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Já existe um Destino Venda Padrão Setado para este Cliente</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>",
     "SELECT ID_Destino_Venda FROM PG_Destino_Venda_Terceiro", "1"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (2, 3, 'Outra empresa');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao><id_resp_incl_alteracao>1</id_resp_incl_alteracao>"
     "<destino_padrao_do_terceiro>N</destino_padrao_do_terceiro><inserir>True</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Destino de venda 3 não encontrado.</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (10, 1, 'ACME');"
              "INSERT INTO PG_Destino_Venda (ID_Empresa, ID_Destino_Venda, Descricao_Destino_Venda) VALUES (1, 3, 'Revenda');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>31/02/2025</data_expiracao><id_resp_incl_alteracao>1</id_resp_incl_alteracao>"
     "<destino_padrao_do_terceiro>N</destino_padrao_do_terceiro><inserir>True</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Valor inválido em \"data_expiracao\": \"31/02/2025\".</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>",
     "SELECT COUNT(*) FROM PG_Destino_Venda_Terceiro", "0"},
    {"Geral", "INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Destino_Padrao_do_Terceiro) VALUES "
              "(1, 10, 3, 'S'), (2, 10, 3, 'S'), (1, 10, 4, 'N');",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<inserir>False</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><ok>S</ok></update_pg_destino_venda_terceiro>",
     "SELECT ID_Empresa, ID_Destino_Venda FROM PG_Destino_Venda_Terceiro ORDER BY ID_Empresa, ID_Destino_Venda", "1|4;2|3"},
    {"Geral", "",
     "<update_pg_destino_venda_terceiro><id_empresa>1</id_empresa><id_destino_venda>3</id_destino_venda><id_terceiro>10</id_terceiro>"
     "<inserir>Talvez</inserir></update_pg_destino_venda_terceiro>",
     "<update_pg_destino_venda_terceiro><mensagem_rejeicao>Valor inválido em \"inserir\": \"Talvez\".</mensagem_rejeicao>"
     "</update_pg_destino_venda_terceiro>"},
    // Origins: no company; one default per supplier.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (20, 1, 'Usina');"
              "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (3, 'Importação');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>3</id_origem_compra><id_terceiro>20</id_terceiro>"
     "<observacao_ou_justificativa>Aço importado</observacao_ou_justificativa><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><origem_padrao_do_terceiro>S</origem_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><ok>S</ok></update_pg_origem_compra_terceiro>",
     "SELECT ID_Terceiro, ID_Origem_Compra, Observacao_ou_Justificativa, Data_Expiracao, ID_Resp_Incl_Alteracao, Origem_Padrao_do_Terceiro, "
     "CASE WHEN Data_Incl_Alteracao IS NULL THEN 'N' ELSE 'S' END FROM PG_Origem_Compra_Terceiro",
     "20|3|Aço importado|~|1|S|S"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (20, 1, 'Usina');"
              "INSERT INTO PG_Origem_Compra (ID_Origem_Compra, Descricao_Origem_Compra) VALUES (1, 'Nacional'), (3, 'Importação');"
              "INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Origem_Padrao_do_Terceiro) VALUES (20, 1, 'S');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>3</id_origem_compra><id_terceiro>20</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><origem_padrao_do_terceiro>S</origem_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><mensagem_rejeicao>Já existe uma Origem Compra Padrão Setada para este Fornecedor"
     "</mensagem_rejeicao></update_pg_origem_compra_terceiro>",
     "SELECT ID_Origem_Compra FROM PG_Origem_Compra_Terceiro", "1"},
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia) VALUES (20, 1, 'Usina');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>9</id_origem_compra><id_terceiro>20</id_terceiro>"
     "<observacao_ou_justificativa/><data_expiracao>30/12/1899</data_expiracao>"
     "<id_resp_incl_alteracao>1</id_resp_incl_alteracao><origem_padrao_do_terceiro>N</origem_padrao_do_terceiro><inserir>True</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><mensagem_rejeicao>Origem de compra 9 não encontrada.</mensagem_rejeicao>"
     "</update_pg_origem_compra_terceiro>"},
    {"Geral", "INSERT INTO PG_Origem_Compra_Terceiro (ID_Terceiro, ID_Origem_Compra, Origem_Padrao_do_Terceiro) VALUES (20, 1, 'S'), (20, 3, 'N');",
     "<update_pg_origem_compra_terceiro><id_origem_compra>1</id_origem_compra><id_terceiro>20</id_terceiro><inserir>False</inserir>"
     "</update_pg_origem_compra_terceiro>",
     "<update_pg_origem_compra_terceiro><ok>S</ok></update_pg_origem_compra_terceiro>",
     "SELECT ID_Origem_Compra FROM PG_Origem_Compra_Terceiro", "3"},
    // Bordereau banks of a CNPJ root.
    {"Geral", "INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco) VALUES (341, 'Itaú');",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><ok>S</ok></update_pg_terceiro_banco_bordero>",
     "SELECT Raiz_do_CNPJ, Numero_Registro_Banco FROM PG_Terceiro_Banco_Bordero", "11222333|341"},
    {"Geral", "INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco) VALUES (341, 'Itaú');"
              "INSERT INTO PG_Terceiro_Banco_Bordero (Raiz_do_CNPJ, Numero_Registro_Banco) VALUES ('11222333', 341);",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><ok>S</ok></update_pg_terceiro_banco_bordero>",
     "SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero", "1"},
    {"Geral", "INSERT INTO PG_Terceiro_Banco_Bordero (Raiz_do_CNPJ, Numero_Registro_Banco) VALUES ('11222333', 341), ('11222333', 1), "
              "('99888777', 341);",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>False</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><ok>S</ok></update_pg_terceiro_banco_bordero>",
     "SELECT Raiz_do_CNPJ, Numero_Registro_Banco FROM PG_Terceiro_Banco_Bordero ORDER BY Raiz_do_CNPJ, Numero_Registro_Banco",
     "11222333|1;99888777|341"},
    {"Geral", "",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>11222333</raiz_do_cnpj><numero_registro_banco>999</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><mensagem_rejeicao>Banco 999 não cadastrado.</mensagem_rejeicao></update_pg_terceiro_banco_bordero>",
     "SELECT COUNT(*) FROM PG_Terceiro_Banco_Bordero", "0"},
    {"Geral", "",
     "<update_pg_terceiro_banco_bordero><raiz_do_cnpj>112223330001</raiz_do_cnpj><numero_registro_banco>341</numero_registro_banco>"
     "<inserir>True</inserir></update_pg_terceiro_banco_bordero>",
     "<update_pg_terceiro_banco_bordero><mensagem_rejeicao>Valor inválido em \"raiz_do_cnpj\": \"112223330001\".</mensagem_rejeicao>"
     "</update_pg_terceiro_banco_bordero>"},

    // ---- Carriers
    {"Geral", "INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora, "
              "Transportadora_Disponivel) VALUES (8, 1, 'RAPIDO SUL', '11222333000181', 'S'), (4, 1, 'RAPIDO SUL', '04599754000160', 'S'), "
              "(5, 1, 'Expresso & Cia', '52998224725', 'S'), (6, 1, 'Antiga', '60123456000170', 'N'), (7, 2, 'Da Filial', '33445566000186', 'S');",
     "<retornar_transportadoras><id_empresa>1</id_empresa></retornar_transportadoras>",
     "<retornar_transportadoras><transportadora><id_transportadora>5</id_transportadora>"
     "<nome_razao_transportadora>Expresso &amp; Cia</nome_razao_transportadora><cnpj_cpf_transportadora>52998224725</cnpj_cpf_transportadora>"
     "</transportadora><transportadora><id_transportadora>4</id_transportadora><nome_razao_transportadora>RAPIDO SUL</nome_razao_transportadora>"
     "<cnpj_cpf_transportadora>04599754000160</cnpj_cpf_transportadora></transportadora><transportadora><id_transportadora>8</id_transportadora>"
     "<nome_razao_transportadora>RAPIDO SUL</nome_razao_transportadora><cnpj_cpf_transportadora>11222333000181</cnpj_cpf_transportadora>"
     "</transportadora></retornar_transportadoras>"},
    {"Geral", "", "<retornar_transportadoras><id_empresa>1</id_empresa></retornar_transportadoras>", "<retornar_transportadoras/>"},
    {"Geral", "", "<retornar_transportadoras><id_empresa>1 or 1=1</id_empresa></retornar_transportadoras>",
     "<retornar_transportadoras><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"1 or 1=1\".</mensagem_rejeicao></retornar_transportadoras>"},

    // Freight cost update: only the rows of the carrier and truck type at the current cost change.
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><linhas_alteradas>2</linhas_alteradas></atualizar_custo_frete_por_transportadora>",
     "SELECT ID_Transportadora, ID_Tipo_Caminhao, ID_Municipio, Custo_Unitario_por_Tonelada, ID_Resp_Inclusao_Alteracao, "
     "CASE WHEN Data_Inclusao_Alteracao > '2020-01-01 00:00:00' THEN 'agora' ELSE 'antes' END FROM PG_Transportadora_Valor_Frete "
     "ORDER BY ID_Transportadora, ID_Tipo_Caminhao, ID_Municipio",
     "3|1|1|12.5|1|antes;3|2|1|14|7|agora;3|2|2|14|7|agora;3|2|3|13|1|antes;3|2|4|~|1|antes;4|2|1|12.5|1|antes"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>99,9</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><linhas_alteradas>0</linhas_alteradas></atualizar_custo_frete_por_transportadora>",
     "SELECT COUNT(*) FROM PG_Transportadora_Valor_Frete WHERE ID_Resp_Inclusao_Alteracao = 7", "0"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>1.234,50</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"custo_unitario_por_tonelada_atual\": \"1.234,50\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>",
     "SELECT COUNT(*) FROM PG_Transportadora_Valor_Frete WHERE ID_Resp_Inclusao_Alteracao = 7", "0"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14,005</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"custo_unitario_por_tonelada_novo\": \"14,005\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao>2</id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>0</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"custo_unitario_por_tonelada_novo\": \"0\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>"},
    {"Geral", FreteCustos,
     "<atualizar_custo_frete_por_transportadora><id_transportadora>3</id_transportadora><id_tipo_caminhao></id_tipo_caminhao>"
     "<custo_unitario_por_tonelada_atual>12,5</custo_unitario_por_tonelada_atual><custo_unitario_por_tonelada_novo>14</custo_unitario_por_tonelada_novo>"
     "<id_resp_inclusao_alteracao>7</id_resp_inclusao_alteracao></atualizar_custo_frete_por_transportadora>",
     "<atualizar_custo_frete_por_transportadora><mensagem_rejeicao>Valor inválido em \"id_tipo_caminhao\": \"\"."
     "</mensagem_rejeicao></atualizar_custo_frete_por_transportadora>"},
    // Credit analysis attachments: added and removed by analysis, type and name; frozen at
    // status 8 and when closed; a name is registered once per CNPJ root.
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Contrato Social_Unid_0002_20160305140709.PDF</nome_do_arquivo><filial>0002</filial>"
     "<id_resp_inclusao_anexo>7</id_resp_inclusao_anexo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Terceiro_Credito, ID_Tipo_Anexo_Credito, Nome_do_Arquivo_Anexo, ID_Resp_Inclusao_Anexo, Filial, "
     "CASE WHEN Data_Inclusao_Anexo IS NULL THEN 'sem' ELSE 'com' END FROM PG_Terceiro_Credito_Anexo WHERE ID_Anexo > 3",
     "5|2|Contrato Social_Unid_0002_20160305140709.PDF|7|2|com"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>8</id_terceiro_credito><id_tipo_anexo_credito>1</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><filial></filial>"
     "<id_resp_inclusao_anexo>7</id_resp_inclusao_anexo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Terceiro_Credito, Nome_do_Arquivo_Anexo, Filial FROM PG_Terceiro_Credito_Anexo WHERE ID_Anexo > 3",
     "8|Parecer_20160101000000.PDF|~"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>1</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><filial></filial>"
     "<id_resp_inclusao_anexo>7</id_resp_inclusao_anexo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Já existe um anexo com o nome Parecer_20160101000000.PDF para esta raiz de CNPJ."
     "</mensagem_rejeicao></update_pg_terceiro_credito_anexo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo", "3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>6</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Novo.PDF</nome_do_arquivo><filial></filial><id_resp_inclusao_anexo>7</id_resp_inclusao_anexo>"
     "<inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Edição de Anexos não Permitida para o Status Atual!</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo", "3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>7</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Antigo.PDF</nome_do_arquivo><inserir>False</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Edição de Anexos não Permitida para o Status Atual!</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>",
     "SELECT COUNT(*) FROM PG_Terceiro_Credito_Anexo WHERE ID_Terceiro_Credito = 7", "1"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>1</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><inserir>False</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Anexo FROM PG_Terceiro_Credito_Anexo ORDER BY ID_Anexo", "2;3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>Parecer_20160101000000.PDF</nome_do_arquivo><inserir>False</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><ok>S</ok></update_pg_terceiro_credito_anexo>",
     "SELECT ID_Anexo FROM PG_Terceiro_Credito_Anexo ORDER BY ID_Anexo", "1;2;3"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>99</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>X.PDF</nome_do_arquivo><inserir>True</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Análise de Crédito 99 não encontrada.</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>"},
    {"Geral", CreditoAnexos,
     "<update_pg_terceiro_credito_anexo><id_terceiro_credito>5</id_terceiro_credito><id_tipo_anexo_credito>2</id_tipo_anexo_credito>"
     "<nome_do_arquivo>X.PDF</nome_do_arquivo><inserir>Sim</inserir></update_pg_terceiro_credito_anexo>",
     "<update_pg_terceiro_credito_anexo><mensagem_rejeicao>Valor inválido em \"inserir\": \"Sim\".</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_anexo>"},

    // Credit consultation: the third party's pair changes; the former pair stays in the copies.
    {"Geral", "INSERT INTO PG_Terceiro (ID_Terceiro, Nome_Fantasia, Credito_Data_Consulta, Credito_Observacao_Consulta) "
              "VALUES (10, 'Cliente', '2016-01-04 09:00:00', 'Consulta antiga');",
     "<update_pg_terceiro_credito_consulta><credito_data_consulta>05/03/2016 14:07:09</credito_data_consulta>"
     "<credito_observacao_consulta>Serasa sem restrições</credito_observacao_consulta><id_terceiro>10</id_terceiro>"
     "</update_pg_terceiro_credito_consulta>",
     "<update_pg_terceiro_credito_consulta><ok>S</ok></update_pg_terceiro_credito_consulta>",
     "SELECT Credito_Data_Consulta, Credito_Observacao_Consulta FROM SnapShot_PG_Terceiro WHERE ID_Terceiro = 10 "
     "ORDER BY ID_SnapShot_PG_Terceiro",
     "2016-01-04 09:00:00|Consulta antiga;2016-03-05 14:07:09|Serasa sem restrições"},
    {"Geral", "",
     "<update_pg_terceiro_credito_consulta><credito_data_consulta>05/03/2016 14:07:09</credito_data_consulta>"
     "<credito_observacao_consulta>Nota</credito_observacao_consulta><id_terceiro>77</id_terceiro></update_pg_terceiro_credito_consulta>",
     "<update_pg_terceiro_credito_consulta><mensagem_rejeicao>Terceiro 77 não encontrado.</mensagem_rejeicao>"
     "</update_pg_terceiro_credito_consulta>"},
    {"Geral", "",
     "<update_pg_terceiro_credito_consulta><credito_data_consulta>ontem</credito_data_consulta>"
     "<credito_observacao_consulta>Nota</credito_observacao_consulta><id_terceiro>10</id_terceiro></update_pg_terceiro_credito_consulta>",
     "<update_pg_terceiro_credito_consulta><mensagem_rejeicao>Valor inválido em \"credito_data_consulta\": \"ontem\"."
     "</mensagem_rejeicao></update_pg_terceiro_credito_consulta>"},
    // Credit analyses: a request being filled is finalized into triage or into the credit
    // analysis, and nothing else; a request without its limit or, for triage, its approver is
    // refused.
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "2"), "<alterar_status_analise_credito><ok>S</ok></alterar_status_analise_credito>",
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "2"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "4"), "<alterar_status_analise_credito><ok>S</ok></alterar_status_analise_credito>",
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "4"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("2", "4"), ANALISE_STATUS_RECUSA(ANALISE_STATUS_IMPEDE),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 2", "2"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "3"), ANALISE_STATUS_RECUSA(ANALISE_STATUS_IMPEDE),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "1"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("1", "9"), ANALISE_STATUS_RECUSA(ANALISE_STATUS_IMPEDE),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 1", "1"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("7", "4"), ANALISE_STATUS_RECUSA("Favor Informar o Limite Solicitado!"),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 7", "1"},
    {"Geral",
     "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, Tipo_de_Analise_Credito,"
     " Limite_Solicitado) VALUES (7, '12345678', 1, 'Revisão', 0.51);",
     ANALISE_STATUS("7", "2"), ANALISE_STATUS_RECUSA("Favor Informar o Responsável pela Aprovação no Nível Gerencial!"),
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 7", "1"},
    {"Geral",
     "INSERT INTO PG_Terceiro_Credito (ID_Terceiro_Credito, Raiz_do_CNPJ, ID_Status_Terceiro_Credito, Tipo_de_Analise_Credito,"
     " Limite_Solicitado) VALUES (7, '12345678', 1, 'Revisão', 0.51);",
     ANALISE_STATUS("7", "4"), "<alterar_status_analise_credito><ok>S</ok></alterar_status_analise_credito>",
     "SELECT ID_Status_Terceiro_Credito FROM PG_Terceiro_Credito WHERE ID_Terceiro_Credito = 7", "4"},
    {"Geral", AnalisesCredito, ANALISE_STATUS("99", "2"), ANALISE_STATUS_RECUSA("Análise de Crédito 99 não encontrada.")},
    // Decisions, one row per transition: the level's stage and right, the new status and the
    // level's stamps (triage user 7 holds 165 in another company only).
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "A", "7"), ANALISE_DECISAO_OK, ANALISE_CHECK("2"), "3|7|d|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "t", "r", "7"), ANALISE_DECISAO_OK, ANALISE_CHECK("2"), "6|7|d|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "D", "7"), ANALISE_DECISAO_OK, ANALISE_CHECK("2"), "1|7|d|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "A", "11"), ANALISE_DECISAO_OK, ANALISE_CHECK("3"), "4|0|-|d|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "R", "11"), ANALISE_DECISAO_OK, ANALISE_CHECK("3"), "6|0|-|d|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "D", "11"), ANALISE_DECISAO_OK, ANALISE_CHECK("3"), "1|0|-|d|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "A", "D", "8"), ANALISE_DECISAO_OK, ANALISE_CHECK("4"), "1|0|-|-|8|d|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "C", "A", "8"), ANALISE_DECISAO_OK, ANALISE_CHECK("4"), "8|0|-|-|8|d|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "R", "10"), ANALISE_DECISAO_OK, ANALISE_CHECK("5"), "7|0|-|-|0|-|10|d"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "D", "10"), ANALISE_DECISAO_OK, ANALISE_CHECK("5"), "4|0|-|-|0|-|10|d"},
    // The final approval: every record of the root takes the new limits (the former insurer
    // limit kept) and, where blocked, the sales unblock; production stays blocked.
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "A", "10"), ANALISE_DECISAO_OK, ANALISE_LIMITES,
     "20|5000.5|3000|7000|50|S|N|S|Desbloqueado pela Análise de Crédito N° 5|10|d;"
     "21|5000.5|3000|7000|60|S|N|S|-|0|-;"
     "22|1|2|3|4|N|S|S|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "A", "10"), ANALISE_DECISAO_OK, ANALISE_CHECK("5"), "9|0|-|-|0|-|10|d"},
    // Refused, and nothing changes: a level that is not the analysis' stage, a user without the
    // level's right, a conclusion without the new limits, a decision that does not exist.
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "T", "A", "7"), ANALISE_DECISAO_RECUSA(ANALISE_STATUS_IMPEDE), ANALISE_CHECK("3"),
     "3|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "A", "9"), ANALISE_SEM_DIREITO, ANALISE_CHECK("2"), "2|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("2", "T", "A", "8"), ANALISE_SEM_DIREITO, ANALISE_CHECK("2"), "2|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("3", "G", "A", "7"), ANALISE_SEM_DIREITO, ANALISE_CHECK("3"), "3|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "C", "A", "7"), ANALISE_SEM_DIREITO, ANALISE_CHECK("4"), "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "D", "A", "10"), ANALISE_DECISAO_RECUSA(ANALISE_STATUS_IMPEDE), ANALISE_CHECK("4"),
     "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("5", "D", "A", "8"), ANALISE_SEM_DIREITO, ANALISE_LIMITES,
     "20|100|50|200|10|N|S|S|-|0|-;21|100|60|200|10|N|N|S|-|0|-;22|1|2|3|4|N|S|S|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("6", "C", "A", "8"),
     ANALISE_DECISAO_RECUSA("Favor Preencher Todas as Informações Referentes aos Novos Limites"), ANALISE_CHECK("6"), "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("4", "A", "A", "8"),
     ANALISE_DECISAO_RECUSA("Decisão inválida para a Análise de Crédito: nível \"A\", ação \"A\"."), ANALISE_CHECK("4"),
     "4|0|-|-|0|-|0|-"},
    {"Geral", AnalisesCredito, ANALISE_DECISAO("99", "T", "A", "7"), ANALISE_DECISAO_RECUSA("Análise de Crédito 99 não encontrada.")},
// ---- Geral: customers' EDI schedules. The key of one schedule item, the previous programme
// empty and its date the zero date; a stored item 5 of that key.
#define EDI_CHAVE(programa)                                                                                                              \
    "<cnpj_cpf_transmissor>12345678000195</cnpj_cpf_transmissor><cnpj_cpf_receptor>99887766000155</cnpj_cpf_receptor>"                \
    "<programa_identificacao>" programa "</programa_identificacao><programa_data_emissao>15/03/2016</programa_data_emissao>"          \
    "<programa_identificacao_anterior></programa_identificacao_anterior>"                                                              \
    "<programa_data_emissao_anterior>30/12/1899</programa_data_emissao_anterior><pedido_de_compra>PC-77</pedido_de_compra>"
#define EDI_PROGRAMACAO                                                                                                                  \
    "INSERT INTO EDI_Programacao (ID_Programacao, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Identificacao, "                  \
    "Programa_Data_Emissao, Programa_Identificacao_Anterior, Programa_Data_Emissao_Anterior, Pedido_de_Compra, Cod_Material_do_Cliente, " \
    "Unidade_de_Medida) VALUES (5, '12345678000195', '99887766000155', '000000123', '2016-03-15 00:00:00', '', '1899-12-30 00:00:00', "  \
    "'PC-77', 'PECA-1', 'PC');"                                                                                                            \
    "INSERT INTO EDI_Programacao_Item (ID_Programacao, Data_de_Entrega, Qtde_de_Entrega) VALUES (5, '2016-04-01 00:00:00', 10);"         \
    "INSERT INTO EDI_Programacao_Observacao (ID_Programacao, ID_Observacao, Observacao) VALUES (5, 1, 'PRIMEIRA');"
#define EDI_LINHAS "SELECT ID_Programacao, Programa_Identificacao, Cod_Material_do_Cliente, Unidade_de_Medida, Ultima_NF_Numero, " \
                   "Qtde_Entregue_Acumulada, ID_Tipo_Transporte FROM EDI_Programacao ORDER BY ID_Programacao"
    // A new key: the item is made with the elements sent, the dates as sent.
    {"Geral", "",
     "<update_edi_programacao>" EDI_CHAVE("000000123") "<cod_material_do_cliente>PECA-1</cod_material_do_cliente>"
     "<cod_material_do_fornecedor>VX-9</cod_material_do_fornecedor><unidade_de_medida>PC</unidade_de_medida>"
     "<tipo_de_fornecimento>P</tipo_de_fornecimento></update_edi_programacao>",
     "<update_edi_programacao><ok>S</ok></update_edi_programacao>",
     "SELECT CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, Programa_Identificacao, Pedido_de_Compra, Cod_Material_do_Fornecedor, Tipo_de_Fornecimento, "
     "(SELECT COUNT(*) FROM EDI_Programacao WHERE Programa_Data_Emissao = '2016-03-15 00:00:00' "
     "AND Programa_Data_Emissao_Anterior = '1899-12-30 00:00:00') FROM EDI_Programacao",
     "12345678000195|99887766000155|000000123|PC-77|VX-9|P|1"},
    // The stored key: the PE2's elements go into its row, the PE1's stay.
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao>" EDI_CHAVE("000000123") "<ultima_nf_data_entrega>10/03/2016</ultima_nf_data_entrega>"
     "<ultima_nf_numero>4512</ultima_nf_numero><ultima_nf_serie>1</ultima_nf_serie><qtde_entregue_acumulada>1250,5</qtde_entregue_acumulada>"
     "<id_tipo_transporte>1</id_tipo_transporte></update_edi_programacao>",
     "<update_edi_programacao><ok>S</ok></update_edi_programacao>", EDI_LINHAS, "5|000000123|PECA-1|PC|4512|1250.5|1"},
    // Another programme is another item.
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao>" EDI_CHAVE("000000124") "<cod_material_do_cliente>PECA-1</cod_material_do_cliente></update_edi_programacao>",
     "<update_edi_programacao><ok>S</ok></update_edi_programacao>",
     "SELECT Programa_Identificacao, Cod_Material_do_Cliente, Unidade_de_Medida FROM EDI_Programacao ORDER BY Programa_Identificacao",
     "000000123|PECA-1|PC;000000124|PECA-1|~"},
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao>" EDI_CHAVE("000000123") "<ultima_nf_data_entrega>31/02/2016</ultima_nf_data_entrega></update_edi_programacao>",
     "<update_edi_programacao><mensagem_rejeicao>Valor inválido em \"ultima_nf_data_entrega\": \"31/02/2016\".</mensagem_rejeicao>"
     "</update_edi_programacao>",
     EDI_LINHAS, "5|000000123|PECA-1|PC|~|~|~"},
    // A PE3 and a PE5 of one date share the delivery; a new date is another.
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_item>" EDI_CHAVE("000000123") "<cod_material_do_cliente>PECA-1</cod_material_do_cliente>"
     "<data_de_entrega>01/04/2016</data_de_entrega><identificacao_de_programacao>F</identificacao_de_programacao>"
     "<identificacao_programa_atual>000000123</identificacao_programa_atual></update_edi_programacao_item>",
     "<update_edi_programacao_item><ok>S</ok></update_edi_programacao_item>",
     "SELECT ID_Programacao, Qtde_de_Entrega, Identificacao_de_Programacao, Identificacao_Programa_Atual FROM EDI_Programacao_Item",
     "5|10|F|000000123"},
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_item>" EDI_CHAVE("000000123") "<cod_material_do_cliente>PECA-1</cod_material_do_cliente>"
     "<data_de_entrega>08/04/2016</data_de_entrega><qtde_de_entrega>1,5</qtde_de_entrega></update_edi_programacao_item>",
     "<update_edi_programacao_item><ok>S</ok></update_edi_programacao_item>",
     "SELECT ID_Programacao, CASE WHEN Data_de_Entrega = '2016-04-08 00:00:00' THEN 'nova' ELSE 'antiga' END, Qtde_de_Entrega "
     "FROM EDI_Programacao_Item ORDER BY Data_de_Entrega",
     "5|antiga|10;5|nova|1.5"},
    // A delivery of a key not stored yet makes its item.
    {"Geral", "",
     "<update_edi_programacao_item>" EDI_CHAVE("000000777") "<data_de_entrega>01/04/2016</data_de_entrega>"
     "<qtde_de_entrega>3</qtde_de_entrega></update_edi_programacao_item>",
     "<update_edi_programacao_item><ok>S</ok></update_edi_programacao_item>",
     "SELECT P.Programa_Identificacao, I.Qtde_de_Entrega FROM EDI_Programacao P, EDI_Programacao_Item I WHERE I.ID_Programacao = P.ID_Programacao",
     "000000777|3"},
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_item>" EDI_CHAVE("000000123") "<data_de_entrega>01/04/2016</data_de_entrega>"
     "<qtde_de_entrega>1.5.0</qtde_de_entrega></update_edi_programacao_item>",
     "<update_edi_programacao_item><mensagem_rejeicao>Valor inválido em \"qtde_de_entrega\": \"1.5.0\".</mensagem_rejeicao>"
     "</update_edi_programacao_item>",
     "SELECT Qtde_de_Entrega FROM EDI_Programacao_Item", "10"},
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_item>" EDI_CHAVE("000000123") "<data_de_entrega></data_de_entrega></update_edi_programacao_item>",
     "<update_edi_programacao_item><mensagem_rejeicao>Valor inválido em \"data_de_entrega\": \"\".</mensagem_rejeicao>"
     "</update_edi_programacao_item>",
     "SELECT COUNT(*) FROM EDI_Programacao_Item", "1"},
    // Observations: a new number is added, a stored one takes the new text.
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_observacao>" EDI_CHAVE("000000123") "<cod_material_do_cliente>PECA-1</cod_material_do_cliente>"
     "<id_observacao>2</id_observacao><observacao>ENTREGAR NA DOCA 3</observacao></update_edi_programacao_observacao>",
     "<update_edi_programacao_observacao><ok>S</ok></update_edi_programacao_observacao>",
     "SELECT ID_Programacao, ID_Observacao, Observacao FROM EDI_Programacao_Observacao ORDER BY ID_Observacao",
     "5|1|PRIMEIRA;5|2|ENTREGAR NA DOCA 3"},
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_observacao>" EDI_CHAVE("000000123") "<id_observacao>1</id_observacao><observacao>CORRIGIDA</observacao>"
     "</update_edi_programacao_observacao>",
     "<update_edi_programacao_observacao><ok>S</ok></update_edi_programacao_observacao>",
     "SELECT ID_Programacao, ID_Observacao, Observacao FROM EDI_Programacao_Observacao", "5|1|CORRIGIDA"},
    {"Geral", EDI_PROGRAMACAO,
     "<update_edi_programacao_observacao>" EDI_CHAVE("000000123") "<id_observacao>x</id_observacao><observacao>A</observacao>"
     "</update_edi_programacao_observacao>",
     "<update_edi_programacao_observacao><mensagem_rejeicao>Valor inválido em \"id_observacao\": \"x\".</mensagem_rejeicao>"
     "</update_edi_programacao_observacao>",
     "SELECT COUNT(*) FROM EDI_Programacao_Observacao", "1"},
#undef EDI_CHAVE
#undef EDI_PROGRAMACAO
#undef EDI_LINHAS
// ---- Geral: customers' EDI ship notices. The key of one invoice; a stored notice 7 of it
// with item 1.
#define AVISO_CHAVE(nf)                                                                                                                  \
    "<cnpj_cpf_transmissor>12345678000195</cnpj_cpf_transmissor><cnpj_cpf_receptor>99887766000155</cnpj_cpf_receptor>"                \
    "<nf_numero>" nf "</nf_numero><nf_data_emissao>15/03/2016</nf_data_emissao>"
#define AVISO_EMBARQUE                                                                                                                   \
    "INSERT INTO EDI_Aviso_Embarque (ID_Aviso_Embarque, CNPJ_CPF_Transmissor, CNPJ_CPF_Receptor, NF_Numero, NF_Data_Emissao, NF_Serie, " \
    "Valor_Total_NF) VALUES (7, '12345678000195', '99887766000155', 4711, '2016-03-15 00:00:00', '1', 1234.56);"                        \
    "INSERT INTO EDI_Aviso_Embarque_Item (ID_Aviso_Embarque, ID_Aviso_Embarque_Item, Codigo_do_Item, Quantidade) VALUES "              \
    "(7, 1, 'ZV-4412-100', 1.5);"
#define AVISO_LINHAS "SELECT ID_Aviso_Embarque, NF_Numero, NF_Serie, Valor_Total_NF, Valor_Frete, CNPJ_CPF_Local_Entrega FROM EDI_Aviso_Embarque " \
                     "ORDER BY ID_Aviso_Embarque"
    // A new invoice: the notice is made with the elements sent, the shipment with its time.
    {"Geral", "",
     "<update_edi_aviso_embarque>" AVISO_CHAVE("4711") "<nf_serie>1</nf_serie><cfop>5101</cfop><valor_total_nf>1234,56</valor_total_nf>"
     "<data_embarque_mercadoria>15/03/2016 10:30:00</data_embarque_mercadoria></update_edi_aviso_embarque>",
     "<update_edi_aviso_embarque><ok>S</ok></update_edi_aviso_embarque>",
     "SELECT CNPJ_CPF_Transmissor, NF_Numero, NF_Serie, CFOP, Valor_Total_NF, "
     "(SELECT COUNT(*) FROM EDI_Aviso_Embarque WHERE NF_Data_Emissao = '2016-03-15 00:00:00' "
     "AND Data_Embarque_Mercadoria = '2016-03-15 10:30:00') FROM EDI_Aviso_Embarque",
     "12345678000195|4711|1|5101|1234.56|1"},
    // The stored invoice: the NF2's and the AE3's elements go into its row, the AE1's stay.
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque>" AVISO_CHAVE("4711") "<valor_frete>150,5</valor_frete></update_edi_aviso_embarque>",
     "<update_edi_aviso_embarque><ok>S</ok></update_edi_aviso_embarque>", AVISO_LINHAS, "7|4711|1|1234.56|150.5|~"},
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque>" AVISO_CHAVE("4711") "<cnpj_cpf_local_entrega>99887766000317</cnpj_cpf_local_entrega>"
     "</update_edi_aviso_embarque>",
     "<update_edi_aviso_embarque><ok>S</ok></update_edi_aviso_embarque>", AVISO_LINHAS, "7|4711|1|1234.56|~|99887766000317"},
    // The item's elements map to its columns; the AE4's base and the AE7's discount included.
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque_item>" AVISO_CHAVE("4711") "<id_aviso_embarque_item>1</id_aviso_embarque_item>"
     "<icms_base>1234,56</icms_base><icms_desconto>1,5</icms_desconto><peso_liquido>0,015</peso_liquido>"
     "<numero_do_chassi>9BWZZZ377VT004251</numero_do_chassi><valor_unitario>123,45</valor_unitario></update_edi_aviso_embarque_item>",
     "<update_edi_aviso_embarque_item><ok>S</ok></update_edi_aviso_embarque_item>",
     "SELECT ID_Aviso_Embarque, ID_Aviso_Embarque_Item, Codigo_do_Item, Quantidade, ICMS_Base, ICMS_Desconto, Peso_Liquido, "
     "Numero_do_Chassi, Valor_Unitario FROM EDI_Aviso_Embarque_Item",
     "7|1|ZV-4412-100|1.5|1234.56|1.5|0.015|9BWZZZ377VT004251|123.45"},
    // An item of an invoice not stored yet makes its notice.
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque_item>" AVISO_CHAVE("4712") "<id_aviso_embarque_item>2</id_aviso_embarque_item>"
     "<codigo_do_item>ZV-4413-200</codigo_do_item><quantidade>3</quantidade></update_edi_aviso_embarque_item>",
     "<update_edi_aviso_embarque_item><ok>S</ok></update_edi_aviso_embarque_item>",
     "SELECT A.NF_Numero, I.ID_Aviso_Embarque_Item, I.Codigo_do_Item, I.Quantidade FROM EDI_Aviso_Embarque A, EDI_Aviso_Embarque_Item I "
     "WHERE I.ID_Aviso_Embarque = A.ID_Aviso_Embarque ORDER BY A.NF_Numero",
     "4711|1|ZV-4412-100|1.5;4712|2|ZV-4413-200|3"},
    // Due dates by date, the percentage as sent; an impossible date is refused.
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque_vencimento>" AVISO_CHAVE("4711") "<data_vencimento>15/04/2016</data_vencimento>"
     "<percentual_desconto>0150</percentual_desconto></update_edi_aviso_embarque_vencimento>",
     "<update_edi_aviso_embarque_vencimento><ok>S</ok></update_edi_aviso_embarque_vencimento>",
     "SELECT ID_Aviso_Embarque, CASE WHEN Data_Vencimento = '2016-04-15 00:00:00' THEN 'dia' ELSE 'outro' END, Percentual_Desconto "
     "FROM EDI_Aviso_Embarque_Vencimento",
     "7|dia|150"},
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque_vencimento>" AVISO_CHAVE("4711") "<data_vencimento>15/05/2016</data_vencimento>"
     "<percentual_desconto></percentual_desconto></update_edi_aviso_embarque_vencimento>",
     "<update_edi_aviso_embarque_vencimento><ok>S</ok></update_edi_aviso_embarque_vencimento>",
     "SELECT ID_Aviso_Embarque, Percentual_Desconto FROM EDI_Aviso_Embarque_Vencimento WHERE Data_Vencimento = '2016-05-15 00:00:00'",
     "7|~"},
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque_vencimento>" AVISO_CHAVE("4711") "<data_vencimento>31/02/2016</data_vencimento>"
     "<percentual_desconto>0000</percentual_desconto></update_edi_aviso_embarque_vencimento>",
     "<update_edi_aviso_embarque_vencimento><mensagem_rejeicao>Valor inválido em \"data_vencimento\": \"31/02/2016\".</mensagem_rejeicao>"
     "</update_edi_aviso_embarque_vencimento>",
     "SELECT COUNT(*) FROM EDI_Aviso_Embarque_Vencimento", "0"},
    // Observations by number: a new one is added.
    {"Geral", AVISO_EMBARQUE,
     "<update_edi_aviso_embarque_observacao>" AVISO_CHAVE("4711") "<id_observacao_item>4</id_observacao_item>"
     "<observacao>ENTREGA NA PORTARIA 2</observacao></update_edi_aviso_embarque_observacao>",
     "<update_edi_aviso_embarque_observacao><ok>S</ok></update_edi_aviso_embarque_observacao>",
     "SELECT ID_Aviso_Embarque, ID_Observacao_Item, Observacao FROM EDI_Aviso_Embarque_Observacao", "7|4|ENTREGA NA PORTARIA 2"},
#undef AVISO_CHAVE
#undef AVISO_EMBARQUE
#undef AVISO_LINHAS
};
#undef ANALISE_STATUS
#undef ANALISE_STATUS_RECUSA
#undef ANALISE_DECISAO
#undef ANALISE_DECISAO_OK
#undef ANALISE_DECISAO_RECUSA
#undef ANALISE_SEM_DIREITO
#undef ANALISE_STATUS_IMPEDE
#undef ANALISE_CHECK
#undef ANALISE_LIMITES

} // namespace

// Has to follow the finished array and stay in this source file, because GeneralRows belongs to an
// unnamed namespace and cannot be named from elsewhere. The array takes its length from its
// initialisers, so rows can be added or removed without touching a count. The ANALISE_ macros are
// gone by now, but the rows already hold their expanded text.
VX_COMMAND_ROWS(GeneralRows)
