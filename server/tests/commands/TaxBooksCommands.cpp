// The command table's rows of the tax books area (module SLF): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Company 1 in SP: a finalised receipt from a supplier of the state with items of one operation
// at 12 % and twice at 18 %, an open receipt, a cancelled exit invoice to a customer of MG, an
// exit not yet finalised, the company's own entry invoice, and book rows made by hand: an entry
// and an exit of the period, an entry of the period's last evening and an entry of December.
const char *const kIntegracaoFixture =
    "INSERT INTO CT_Ano (Ano, Disponivel) VALUES (2024, 'N'), (2026, 'S');"
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 35);"
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES "
    "(10, 1, 'Fornecedor SP', 55, 35), (11, 1, 'Cliente MG', 55, 31);"
    "INSERT INTO PG_Entrada_Saida (ID_Empresa, ID_Entrada_Saida, Tipo_Entrada_Saida, Identificador_CFOP) VALUES "
    "(1, 4, 'E', '1101'), (1, 1, 'S', '101'), (1, 3, 'E', '1201'), (1, 9, 'E', '000');"
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb, ID_Especie, "
    "Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES "
    "(700, 1, 10, '1', 45601, 2, '2026-11-25 00:00:00', '2026-11-26 10:00:00', 2), "
    "(701, 1, 10, '1', 45602, 2, '2026-11-27 00:00:00', '2026-11-27 10:00:00', 1);"
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, ICMS_Aliquota_Receb_Item, "
    "Valor_Mercadoria_Receb_Item, IPI_Valor_Total_Receb_Item, ICMS_Base_Receb_Item, ICMS_Valor_Receb_Item, PIS_Valor_Receb_Item) VALUES "
    "(700, 1, 4, 12.00, 1000.00, 50.00, 1000.00, 120.00, 16.50), (700, 2, 4, 18.00, 2000.00, 0, 2000.00, 360.00, 33.00), "
    "(700, 3, 4, 18.00, 500.00, NULL, 500.00, 90.00, NULL), (700, 4, 9, 18.00, 70.00, NULL, NULL, NULL, NULL), "
    "(701, 1, 4, 18.00, 900.00, NULL, 900.00, 162.00, NULL);"
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat, "
    "Nota_Fiscal_de_Entrada) VALUES (1, 4951, 1, 11, 5, '2026-11-10 14:00:00', 'N'), (1, 4952, 1, 11, 1, '2026-11-11 14:00:00', 'N'), "
    "(1, 4953, 1, 10, 3, '2026-11-12 09:00:00', 'S');"
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Entrada_Saida, ICMS_Aliquota_Item_Fat, "
    "Valor_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat) VALUES "
    "(1, 4951, 1, 1, 12.00, 800.00, 800.00, 96.00), (1, 4952, 1, 1, 12.00, 300.00, 300.00, 36.00), "
    "(1, 4953, 1, 3, 18.00, 400.00, 400.00, 72.00);"
    "INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, Tipo_de_Documento, NF_Numero, Data_de_Entrada_ou_Saida, CFOP_NF, "
    "ID_Status_Mercadoria) VALUES (900, 1, 'E', 1, '2026-11-15 00:00:00', '1.101', 1), (901, 1, 'S', 2, '2026-11-15 00:00:00', '5.101', 1), "
    "(902, 1, 'E', 3, '2026-12-05 00:00:00', '1.101', 1), (903, 1, 'E', 4, '2026-11-30 18:00:00', '1.101', 1);";
const char *const kIntegracaoCheck =
    "SELECT Tipo_de_Documento, Serie_Documento, Numero_Documento, NF_Serie, NF_Numero, ID_Especie, CFOP_NF, ID_Entrada_Saida, "
    "CAST(ROUND(Aliquota_ICMS * 100) AS INTEGER), ID_Terceiro, ID_Pais_LF, Codigo_Estado_LF, CAST(ROUND(Valor_Total_NF * 100) AS INTEGER), "
    "CAST(ROUND(ICMS_Base * 100) AS INTEGER), CAST(ROUND(ICMS_Valor * 100) AS INTEGER), CAST(ROUND(PIS_Valor * 100) AS INTEGER), "
    "ID_Status_Mercadoria FROM LF_Mercadoria ORDER BY Tipo_de_Documento, NF_Numero, Aliquota_ICMS";
const char *const kIntegracaoIntacta =
    "SELECT ID_LF_Mercadoria FROM LF_Mercadoria ORDER BY ID_LF_Mercadoria";

#define LF_INTEGRACAO(tipo, inicial, final_)                                                                           \
    "<processar_integracao_fiscal><id_empresa>1</id_empresa><tipo_de_documento>" tipo "</tipo_de_documento>"         \
    "<data_para_integracao_inicial>" inicial "</data_para_integracao_inicial><data_para_integracao_final>" final_        \
    "</data_para_integracao_final></processar_integracao_fiscal>"
#define LF_RECUSA(texto) "<processar_integracao_fiscal><mensagem_rejeicao>" texto "</mensagem_rejeicao></processar_integracao_fiscal>"

// Rate-difference assessment 50 of November 2026 of company 1 (SP) and ICMS assessment 51;
// November's invoices to customers of PR (two items) and RJ (only a fund amount), one to SP, an
// invoice of PR not yet issued and one of December.
#define LF_DIFAL_FIXTURE                                                                                                \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 35);"          \
    "INSERT INTO LF_Tipo_Apuracao (ID_Tipo_Apuracao, Descricao_Tipo_Apuracao) VALUES (1, 'ICMS'), (3, 'DIFAL');"               \
    "INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, ID_Pais, Codigo_Estado, "              \
    "Codigo_Receita_Obrigacao_ICMS) VALUES (50, 1, 3, 2026, 11, 55, 35, '100102'), (51, 1, 1, 2026, 11, 55, 35, '046');"      \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES "                          \
    "(20, 1, 'Cliente PR', 55, 41), (21, 1, 'Cliente RJ', 55, 33), (22, 1, 'Cliente SP', 55, 35);"                            \
    "INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Status_Faturamento, Data_Emissao_NF_Fat) " \
    "VALUES (1, 7001, 1, 20, 3, '2026-11-03 10:00:00'), (1, 7002, 1, 21, 3, '2026-11-30 18:00:00'), "                    \
    "(1, 7003, 1, 22, 3, '2026-11-04 10:00:00'), (1, 7004, 1, 20, 1, '2026-11-05 10:00:00'), "                                 \
    "(1, 7005, 1, 20, 3, '2026-12-01 00:00:00');"                                                                               \
    "INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ICMS_Interest_Valor_UF_Destino, " \
    "ICMS_Interest_Valor_FCP, ICMS_Interest_Valor_UF_Origem) VALUES (1, 7001, 1, 1, 30.00, 5.00, 10.00), "                    \
    "(1, 7001, 2, 1, 12.50, NULL, 4.00), (1, 7002, 1, 1, 0, 8.00, 0), (1, 7003, 1, 1, 99.00, 9.00, 1.00), "                    \
    "(1, 7004, 1, 1, 500.00, 50.00, 0), (1, 7005, 1, 1, 700.00, 70.00, 0);"
const char *const kDifalCheck =
    "SELECT ID_Tipo_Apuracao, Ano, Mes, ID_Pais, Codigo_Estado, CAST(ROUND(Saidas_no_Periodo * 100) AS INTEGER), "
    "CAST(ROUND(Total_Debitos_FCP * 100) AS INTEGER), CAST(ROUND(Total_de_Saidas_no_Periodo * 100) AS INTEGER), "
    "CAST(ROUND(Saldo_Devedor * 100) AS INTEGER), CAST(ROUND(Imposto_a_Recolher * 100) AS INTEGER), "
    "CAST(ROUND(Saldo_Credor * 100) AS INTEGER), Codigo_Receita_Obrigacao_ICMS FROM LF_Apuracao WHERE ID_LF_Apuracao NOT IN (50, 51) "
    "ORDER BY Codigo_Estado";
#define LF_DIFAL(id) "<inserir_registros_apuracao_difal_estados_destino><id_lf_apuracao>" #id "</id_lf_apuracao></inserir_registros_apuracao_difal_estados_destino>"
#define LF_DIFAL_OK "<inserir_registros_apuracao_difal_estados_destino><ok>S</ok></inserir_registros_apuracao_difal_estados_destino>"
#define LF_DIFAL_RECUSA(id)                                                                                             \
    "<inserir_registros_apuracao_difal_estados_destino><mensagem_rejeicao>Apuração de DIFAL " #id                      \
    " não encontrada nesta empresa.</mensagem_rejeicao></inserir_registros_apuracao_difal_estados_destino>"


// The GIA of March 2016 of company 1 (SP), with a CFOP row of an old run, an occurrence typed by
// the user and another period's row. March's book: an interstate exit to a contributor of MG
// (with an alternative ICMS), an inactive exit to a Free-Zone recipient of AM without state
// registration, two entries of SP, a cancelled exit and an exit of April.
#define LF_GIA_FIXTURE                                                                                                  \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 35);"          \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Inscricao_Estadual, Nr_Inscricao_SUFRAMA, "     \
    "ID_Pais, Codigo_Estado, ID_Municipio) VALUES (10, 1, 'Fornecedor SP', '11222333000181', '110042490114', NULL, 55, 35, 1), " \
    "(11, 1, 'Cliente MG', '22333444000150', '0623079040081', NULL, 55, 31, 2), "                                          \
    "(12, 1, 'Cliente AM', '12345678000195', '', '200100400', 55, 13, 260);"                                          \
    "INSERT INTO LF_GIA (ID_Empresa, Ano, Mes, Regime_Tributario, Tipo_da_GIA) VALUES (1, 2016, 3, '01', '01'), (1, 2016, 2, '01', '01');" \
    "INSERT INTO LF_GIA_Detalhe_CFOP (ID_Empresa, Ano, Mes, CFOP, Valor_Contabil) VALUES (1, 2016, 3, '5.405', 9.00), (1, 2016, 2, '5.101', 7.00);" \
    "INSERT INTO LF_GIA_Ocorrencia (ID_Empresa, Ano, Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST, Valor_SubItem) VALUES (1, 2016, 3, 299, 0, 5.00);" \
    "INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Tipo_de_Documento, NF_Numero, Data_de_Emissao, "      \
    "Data_de_Entrada_ou_Saida, CFOP_NF, ID_Pais_LF, Codigo_Estado_LF, Valor_Total_NF, ICMS_Base, ICMS_Valor, ICMS_Isento, "      \
    "ICMS_Outros, IPI_Valor, Alternativo_ICMS_Valor, ID_Status_Mercadoria) VALUES "                                           \
    "(800, 1, 11, 'S', 501, '2016-03-02 00:00:00', '2016-03-02 00:00:00', '6.101', 55, 31, 1000.00, 1000.00, 120.00, 0, 0, 50.00, 100.00, 1), " \
    "(801, 1, 12, 'S', 502, '2016-03-10 00:00:00', '2016-03-10 00:00:00', '6.101', 55, 13, 500.00, 0, 30.00, 500.00, 0, 0, NULL, 2), " \
    "(802, 1, 10, 'E', 90, '2016-03-05 00:00:00', '2016-03-05 00:00:00', '1.101', 55, 35, 300.00, 300.00, 36.00, 0, 10.00, 0, NULL, 1), " \
    "(803, 1, 10, 'E', 91, '2016-03-31 00:00:00', '2016-03-31 18:00:00', '1.101', 55, 35, 200.00, 200.00, 24.00, 0, 0, 0, NULL, 1), " \
    "(804, 1, 11, 'S', 503, '2016-03-12 00:00:00', '2016-03-12 00:00:00', '6.101', 55, 31, 700.00, 700.00, 84.00, 0, 0, 0, NULL, 3), " \
    "(805, 1, 11, 'S', 504, '2016-04-01 00:00:00', '2016-04-01 00:00:00', '6.101', 55, 31, 400.00, 400.00, 48.00, 0, 0, 0, NULL, 1);"
const char *const kGiaCfopCheck =
    "SELECT Mes, CFOP, CAST(ROUND(Valor_Contabil * 100) AS INTEGER), CAST(ROUND(Base_de_Calculo * 100) AS INTEGER), "
    "CAST(ROUND(Valor_do_Imposto * 100) AS INTEGER), CAST(ROUND(Valor_de_Isentos * 100) AS INTEGER), "
    "CAST(ROUND(Valor_de_Outros * 100) AS INTEGER), CAST(ROUND(Outros_Impostos * 100) AS INTEGER) "
    "FROM LF_GIA_Detalhe_CFOP ORDER BY Mes, CFOP";
const char *const kGiaInterestadualCheck =
    "SELECT CFOP, ID_Pais, Codigo_Estado, CAST(ROUND(Valor_Contabil_Contribuinte * 100) AS INTEGER), "
    "CAST(ROUND(Base_Calculo_Contribuinte * 100) AS INTEGER), CAST(ROUND(Valor_Contabil_Nao_Contribuinte * 100) AS INTEGER), "
    "CAST(ROUND(Imposto_Creditado_ou_Debitado * 100) AS INTEGER), Beneficiada_Isencao_ICMS FROM LF_GIA_Detalhe_Interestadual "
    "ORDER BY CFOP, Codigo_Estado";
const char *const kGiaZonaFrancaCheck =
    "SELECT CFOP, Codigo_Estado, CNPJ_Destinatario, Numero_Nota_Fiscal, CAST(Data_Emissao_Nota_Fiscal AS VARCHAR(10)), "
    "CAST(ROUND(Valor_Nota_Fiscal * 100) AS INTEGER), ID_Municipio FROM LF_GIA_Detalhe_Zona_Franca";
const char *const kGiaOcorrenciaCheck = "SELECT Mes, Codigo_SubItem, Apuracao_ICMS_Propria_ou_ST FROM LF_GIA_Ocorrencia";
#define LF_GIA_PROCESSAR(mes, flag)                                                                                   \
    "<processar_gia_eletronica><id_empresa>1</id_empresa><ano>2016</ano><mes>" mes "</mes>"                           \
    "<entidade_atual_possui_comportamento100>" flag "</entidade_atual_possui_comportamento100></processar_gia_eletronica>"
#define LF_GIA_ESTAMPA(mes)                                                                                            \
    "<atualizar_data_e_hora_geracao_arquivo><id_empresa>1</id_empresa><ano>2016</ano><mes>" mes "</mes>"               \
    "</atualizar_data_e_hora_geracao_arquivo>"

// Company 1's receipts of November 2026 with their NF-e keys: 12 from MG and 15 from SP no
// longer active, 13 from PR active, 16 not active but entered after the span, 18 without a key;
// company 2's receipt 17 not active. The service of MG (and RS) is out of operation.
#define LF_NFE_RECEBIDAS_FIXTURE                                                                                        \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa) VALUES (1, 'Matriz'), (2, 'Filial');"                         \
    "INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP'), (55, 31, 'MG'), (55, 41, 'PR');"        \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, ID_Pais, Codigo_Estado) VALUES "                          \
    "(10, 1, 'Fornecedor SP', 55, 35), (11, 1, 'Fornecedor MG', 55, 31), (12, 1, 'Fornecedor PR', 55, 41);"                    \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, "           \
    "Data_Entrada_NF_Receb, Chave_Acesso_NFE_Recebimento) VALUES "                                                              \
    "(12, 1, 11, 501, '2026-11-03', '2026-11-05 09:00:00', 'K12'), (13, 1, 12, 502, '2026-11-04', '2026-11-06 10:00:00', 'K13'), " \
    "(15, 1, 10, 503, '2026-11-10', '2026-11-11 18:00:00', 'K15'), (16, 1, 10, 504, '2026-11-19', '2026-11-20 08:00:00', 'K16'), " \
    "(17, 2, 10, 505, '2026-11-05', '2026-11-05 08:00:00', 'K17'), (18, 1, 11, 506, '2026-11-05', NULL, NULL);"                \
    "INSERT INTO VX_NFe_Recebida_Situacao (Chave_Acesso, Ativa) VALUES ('K12', 'N'), ('K13', 'S'), ('K15', 'N'), ('K16', 'N'), ('K17', 'N');" \
    "INSERT INTO VX_SEFAZ_Fora_de_Operacao (Sigla_Estado) VALUES ('MG'), ('RS');"
#define LF_NFE_RECEBIDAS(de, ate)                                                                                      \
    "<validar_nfes_recebidas><id_empresa>1</id_empresa><data_inicial>" de "</data_inicial><data_final>" ate           \
    "</data_final></validar_nfes_recebidas>"

// The e-CredAc of March 2016 of company 1 (7,5 % average credit), with an item of an old run and
// February's. March's exits: an export whose CFOP has a legal basis, a sale without one that a
// finalised receipt of March returns whole (and part of the export), a cancelled exit; an entry
// and an exit of April.
#define LF_ECREDAC_FIXTURE                                                                                             \
    "INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, ID_Pais, Codigo_Estado) VALUES (1, 'Matriz', 55, 35);"          \
    "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES (10, 1, 'Importadora', 'Importadora SA'), " \
    "(11, 1, 'Cliente SP', 'Cliente SP Ltda');"                                                                        \
    "INSERT INTO LF_eCredAC_Simplificado (ID_Empresa, Ano, Mes, CNAE, Finalidade_Arquivo, IVA, Perc_Medio_Credito_Imposto, "     \
    "Aliquota_Media_Entradas) VALUES (1, 2016, 3, '2451200', 1, 12.5, 7.5, 18), (1, 2016, 2, '2451200', 1, 12.5, 7.5, 18);"    \
    "INSERT INTO LF_eCredAC_Enquadramento_CFOP (CFOP, ICMS_Codigo_Enquadramento, ICMS_Anexo, ICMS_Artigo) VALUES ('7.101', 1, 'I', '7');" \
    "INSERT INTO VW_LF_eCredAC_Simplificado_Item (ID_Empresa, Ano, Mes, Serie_Documento, Numero_Documento, ID_Entrada_Saida, "  \
    "Aliquota_ICMS) VALUES (1, 2016, 3, '1', 999, 1, 18), (1, 2016, 2, '1', 500, 1, 18);"                               \
    "INSERT INTO LF_Mercadoria (ID_LF_Mercadoria, ID_Empresa, ID_Terceiro, Serie_Documento, Numero_Documento, Tipo_de_Documento, " \
    "NF_Numero, Data_de_Emissao, Data_de_Entrada_ou_Saida, CFOP_NF, ID_Entrada_Saida, Aliquota_ICMS, Valor_Total_NF, ICMS_Base, "  \
    "ICMS_Valor, ICMS_Isento, ICMS_Outros, ID_Status_Mercadoria) VALUES "                                              \
    "(900, 1, 10, '1', 600, 'S', 600, '2016-03-02 00:00:00', '2016-03-02 00:00:00', '7.101', 7, 0, 1000.00, 0, 0, 1000.00, 0, 1), " \
    "(901, 1, 11, '1', 601, 'S', 601, '2016-03-03 00:00:00', '2016-03-03 00:00:00', '5.101', 5, 18, 500.00, 500.00, 90.00, 0, 0, 1), " \
    "(902, 1, 11, '1', 602, 'S', 602, '2016-03-04 00:00:00', '2016-03-04 00:00:00', '5.101', 5, 18, 300.00, 300.00, 54.00, 0, 0, 3), " \
    "(903, 1, 11, '1', 90, 'E', 90, '2016-03-05 00:00:00', '2016-03-05 00:00:00', '1.101', 1, 18, 200.00, 200.00, 36.00, 0, 0, 1), " \
    "(904, 1, 11, '1', 603, 'S', 603, '2016-04-01 00:00:00', '2016-04-01 00:00:00', '5.101', 5, 18, 400.00, 400.00, 72.00, 0, 0, 1);" \
    "INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Status_Recebimento, Data_Entrada_NF_Receb) VALUES "   \
    "(70, 1, 2, '2016-03-20 00:00:00');"                                                                               \
    "INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Serie_NF_Saida, ID_Nota_Fiscal_Saida, "    \
    "Valor_Total_Recebido) VALUES (70, 1, 1, 601, 300.00), (70, 2, 1, 601, 200.00), (70, 3, 1, 600, 999.00);"
const char *const kEcredacItensCheck =
    "SELECT Mes, Numero_Documento, ICMS_Codigo_Enquadramento, ICMS_Anexo, ICMS_Artigo, CAST(ROUND(Credito_Estimado_ICMS * 100) AS INTEGER), "
    "CAST(ROUND(Credito_Acumulado_Gerado_ICMS * 100) AS INTEGER), Cancelamento_Integral_no_Periodo, Nome_Fantasia, CFOP_NF "
    "FROM VW_LF_eCredAC_Simplificado_Item ORDER BY Mes, Numero_Documento";
#define LF_ECREDAC_PROCESSAR(mes)                                                                                       \
    "<processar_ecredac_simplificado><id_empresa>1</id_empresa><ano>2016</ano><mes>" mes "</mes><iva>12,5</iva>"        \
    "<perc_medio_credito_imposto>7,5</perc_medio_credito_imposto><aliquota_media_entradas>18</aliquota_media_entradas>"  \
    "</processar_ecredac_simplificado>"

const CommandRow TaxBooksRows[] = {
    // ---- The integration run: entries from the finalised receipt (one row per operation and
    // rate, the operation without CFOP left out) and the company's own entry invoice; the
    // period's hand-made entries go (the last day's evening too), the exit and December's entry stay.
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("E", "01/11/2026", "30/11/2026"), "", kIntegracaoCheck,
     "E|~|~|~|3|~|1.101|~|~|~|~|~|~|~|~|~|1;"
     "E|1|4953|~|4953|~|1.201|3|1800|10|55|35|40000|40000|7200|0|1;"
     "E|~|700|1|45601|2|1.101|4|1200|10|55|35|105000|100000|12000|1650|1;"
     "E|~|700|1|45601|2|1.101|4|1800|10|55|35|250000|250000|45000|3300|1;"
     "S|~|~|~|2|~|5.101|~|~|~|~|~|~|~|~|~|1"},
    // Exits: the cancelled invoice booked cancelled under the customer's state, the invoice
    // still open left out; the entries stay.
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("S", "01/11/2026", "30/11/2026"), "", kIntegracaoCheck,
     "E|~|~|~|1|~|1.101|~|~|~|~|~|~|~|~|~|1;"
     "E|~|~|~|3|~|1.101|~|~|~|~|~|~|~|~|~|1;"
     "E|~|~|~|4|~|1.101|~|~|~|~|~|~|~|~|~|1;"
     "S|1|4951|~|4951|~|6.101|1|1200|11|55|31|80000|80000|9600|0|3"},
    // Refusals: nothing changes.
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("E", "01/11/2024", "30/11/2024"), LF_RECUSA("Ano da Contabilidade não disponível"),
     kIntegracaoIntacta, "900;901;902;903"},
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("E", "01/12/2025", "31/01/2026"), LF_RECUSA("Ano da Contabilidade não disponível"),
     kIntegracaoIntacta, "900;901;902;903"},
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("E", "30/11/2026", "01/11/2026"),
     LF_RECUSA("A Data Final da Integração é anterior à Data Inicial."), kIntegracaoIntacta, "900;901;902;903"},
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("X", "01/11/2026", "30/11/2026"),
     LF_RECUSA("Valor inválido em \"tipo_de_documento\": \"X\"."), kIntegracaoIntacta, "900;901;902;903"},
    {"SLF", kIntegracaoFixture, LF_INTEGRACAO("E", "31/11/2026", "30/11/2026"),
     LF_RECUSA("Valor inválido em \"data_para_integracao_inicial\": \"31/11/2026\"."), kIntegracaoIntacta, "900;901;902;903"},
    {"SLF", kIntegracaoFixture,
     "<processar_integracao_fiscal><id_empresa>1</id_empresa><tipo_de_documento>E</tipo_de_documento>"
     "<data_para_integracao_inicial>01/11/2026</data_para_integracao_inicial></processar_integracao_fiscal>",
     LF_RECUSA("Valor inválido em \"data_para_integracao_final\": \"\"."), kIntegracaoIntacta, "900;901;902;903"},
    // ---- The destination states of a rate-difference assessment: PR and RJ of November's issued
    // invoices (SP is the assessment's own; the open invoice and December's do not count).
    {"SLF", LF_DIFAL_FIXTURE, LF_DIFAL(50), LF_DIFAL_OK, kDifalCheck,
     "3|2026|11|55|33|0|800|800|800|800|0|~;3|2026|11|55|41|4250|500|4750|4750|4750|0|~"},
    // A state that has its row keeps it; the other still gets one.
    {"SLF", LF_DIFAL_FIXTURE "INSERT INTO LF_Apuracao (ID_LF_Apuracao, ID_Empresa, ID_Tipo_Apuracao, Ano, Mes, ID_Pais, Codigo_Estado, "
     "Saldo_Credor) VALUES (60, 1, 3, 2026, 11, 55, 41, 1.00);",
     LF_DIFAL(50), LF_DIFAL_OK, kDifalCheck, "3|2026|11|55|33|0|800|800|800|800|0|~;3|2026|11|55|41|~|~|~|~|~|100|~"},
    // Not a rate-difference assessment, or none: refused, nothing added.
    {"SLF", LF_DIFAL_FIXTURE, LF_DIFAL(51), LF_DIFAL_RECUSA(51), kDifalCheck, ""},
    {"SLF", LF_DIFAL_FIXTURE, LF_DIFAL(99), LF_DIFAL_RECUSA(99), kDifalCheck, ""},
    // ---- The GIA processing: March's CFOP rows made again from the book (the cancelled row and
    // April's left out; the old run's row gone, February's kept), the tax of the book's ICMS
    // whatever the client claims (no session holds behaviour 100 here).
    {"SLF", LF_GIA_FIXTURE, LF_GIA_PROCESSAR("3", "S"), "", kGiaCfopCheck,
     "2|5.101|700|~|~|~|~|~;3|1.101|50000|50000|6000|0|1000|0;3|6.101|150000|100000|15000|50000|0|5000"},
    // The states of the interstate CFOP: the contributor of MG, the recipient of AM without state
    // registration, and its Free-Zone invoice; the typed occurrence stays.
    {"SLF", LF_GIA_FIXTURE, LF_GIA_PROCESSAR("3", "N"), "", kGiaInterestadualCheck,
     "6.101|55|13|0|0|50000|3000|0;6.101|55|31|100000|100000|0|12000|0"},
    {"SLF", LF_GIA_FIXTURE, LF_GIA_PROCESSAR("3", "N"), "", kGiaZonaFrancaCheck, "6.101|13|12345678000195|502|2016-03-10|50000|260"},
    {"SLF", LF_GIA_FIXTURE, LF_GIA_PROCESSAR("3", "S"), "", kGiaOcorrenciaCheck, "3|299|0"},
    // A period without a register row, or a month that is none: refused, nothing changes.
    {"SLF", LF_GIA_FIXTURE, LF_GIA_PROCESSAR("4", "S"),
     "<processar_gia_eletronica><mensagem_rejeicao>GIA de 04/2016 não cadastrada nesta empresa.</mensagem_rejeicao></processar_gia_eletronica>",
     kGiaCfopCheck, "2|5.101|700|~|~|~|~|~;3|5.405|900|~|~|~|~|~"},
    {"SLF", LF_GIA_FIXTURE, LF_GIA_PROCESSAR("13", "S"),
     "<processar_gia_eletronica><mensagem_rejeicao>Valor inválido em \"mes\": \"13\".</mensagem_rejeicao></processar_gia_eletronica>",
     kGiaCfopCheck, "2|5.101|700|~|~|~|~|~;3|5.405|900|~|~|~|~|~"},
    // ---- The file's stamp: the server's clock on the period's row only; no row, refused.
    {"SLF", LF_GIA_FIXTURE, LF_GIA_ESTAMPA("3"),
     "<atualizar_data_e_hora_geracao_arquivo><ok>S</ok></atualizar_data_e_hora_geracao_arquivo>",
     "SELECT Mes, CASE WHEN Data_e_Hora_Geracao_Arquivo IS NULL THEN 'N' ELSE 'S' END FROM LF_GIA ORDER BY Mes", "2|N;3|S"},
    {"SLF", LF_GIA_FIXTURE, LF_GIA_ESTAMPA("5"),
     "<atualizar_data_e_hora_geracao_arquivo><mensagem_rejeicao>GIA de 05/2016 não cadastrada nesta empresa.</mensagem_rejeicao>"
     "</atualizar_data_e_hora_geracao_arquivo>",
     "SELECT Mes, CASE WHEN Data_e_Hora_Geracao_Arquivo IS NULL THEN 'N' ELSE 'S' END FROM LF_GIA ORDER BY Mes", "2|N;3|N"},
    // ---- The received NF-e: the span's receipts whose keys are no longer active, and the states
    // of those receipts' suppliers whose service is out of operation; ten days at the most.
    {"SLF", LF_NFE_RECEBIDAS_FIXTURE, LF_NFE_RECEBIDAS("01/11/2026", "11/11/2026"),
     "<validar_nfes_recebidas><ars_com_nfes_nao_ativas>12, 15</ars_com_nfes_nao_ativas>"
     "<estado_fora_de_operacao>MG</estado_fora_de_operacao></validar_nfes_recebidas>"},
    {"SLF", LF_NFE_RECEBIDAS_FIXTURE, LF_NFE_RECEBIDAS("06/11/2026", "10/11/2026"),
     "<validar_nfes_recebidas><ars_com_nfes_nao_ativas></ars_com_nfes_nao_ativas>"
     "<estado_fora_de_operacao></estado_fora_de_operacao></validar_nfes_recebidas>"},
    {"SLF", LF_NFE_RECEBIDAS_FIXTURE, LF_NFE_RECEBIDAS("01/11/2026", "12/11/2026"),
     "<validar_nfes_recebidas><mensagem_rejeicao>O intervalo entre as Datas não pode ser maior que 10 dias!</mensagem_rejeicao>"
     "</validar_nfes_recebidas>"},
    {"SLF", LF_NFE_RECEBIDAS_FIXTURE, LF_NFE_RECEBIDAS("11/11/2026", "01/11/2026"),
     "<validar_nfes_recebidas><mensagem_rejeicao>Favor informar um Intervalo entre Datas Válido!</mensagem_rejeicao>"
     "</validar_nfes_recebidas>"},
    {"SLF", LF_NFE_RECEBIDAS_FIXTURE, LF_NFE_RECEBIDAS("", "11/11/2026"),
     "<validar_nfes_recebidas><mensagem_rejeicao>Valor inválido em \"data_inicial\": \"\".</mensagem_rejeicao></validar_nfes_recebidas>"},
    // ---- The e-CredAc processing: March's items made again from the exits (the old run's gone,
    // February's kept): the export with its legal basis and its credit, the returned sale without
    // basis (code 0, no accumulated credit below its ICMS).
    {"SLF", LF_ECREDAC_FIXTURE, LF_ECREDAC_PROCESSAR("3"), "<processar_ecredac_simplificado><ok>S</ok></processar_ecredac_simplificado>",
     kEcredacItensCheck, "2|500|~|~|~|~|~|~|~|~;3|600|1|I|7|7500|7500|N|Importadora|7.101;3|601|0|~|~|3750|0|S|Cliente SP|5.101"},
    // A period without its parameter row: refused, nothing changes.
    {"SLF", LF_ECREDAC_FIXTURE, LF_ECREDAC_PROCESSAR("4"),
     "<processar_ecredac_simplificado><mensagem_rejeicao>e-CredAC de 04/2016 não cadastrado nesta empresa.</mensagem_rejeicao>"
     "</processar_ecredac_simplificado>",
     kEcredacItensCheck, "2|500|~|~|~|~|~|~|~|~;3|999|~|~|~|~|~|~|~|~"},
    {"SLF", "", "<select_generico_slf><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_slf>",
     "<select_generico_slf><item><um>1</um></item></select_generico_slf>"},
};

} // namespace

VX_COMMAND_ROWS(TaxBooksRows)
