// The command table's rows of the quality area (module SCQ): each row gives the fixture rows, the
// request, the exact reply and what the tables hold afterwards (server/tests/commands/CommandRows.h).
// A new command of the area adds its rows here.

#include "server/tests/commands/CommandRows.h"
#include "server/tests/commands/SharedFixtures.h"

namespace {

// Quality groups of company 1 (1 "Aços & Ligas" of product group 1 in second place, 2
// "Zincados" of product group 4 first) and of company 2 (12); subgroups 3 "Laminados" (order 2)
// and 4 "Trefilados" (order 1) of group 1, 5 of group 12; qualities 7 SAE 1008, 10 DC04 and the
// unavailable 9 of company 1, 8 of company 2; 9 sits in subgroup 3, 7 and 10 in subgroup 4.
const char *const QualidadesSubgrupos =
    "INSERT INTO CQ_Qualidade_Material_Grupo (ID_Qualidade_Material_Grupo, ID_Empresa, Descr_Qualidade_Mat_Grupo, ID_Grupo_Produto,"
    " Ordem_no_Grupo_Produto) VALUES (1, 1, 'Aços & Ligas', 1, 2), (2, 1, 'Zincados', 4, 1), (12, 2, 'Filial', 1, 1);"
    "INSERT INTO CQ_Qualidade_Material_SubGrupo (ID_Qualidade_Material_SubGrupo, Descr_Qualid_Mat_SubGrupo, ID_Qualidade_Material_Grupo,"
    " Ordem_no_Grupo_Qualidade) VALUES (3, 'Laminados', 1, 2), (4, 'Trefilados', 1, 1), (5, 'Da Filial', 12, 1);"
    "INSERT INTO CQ_Qualidade_Material (ID_Qualidade_Material, ID_Empresa, Descricao_Qualidade_Material, Qualidade_Disponivel) VALUES"
    " (7, 1, 'SAE 1008', 'S'), (8, 2, 'SAE 1008', 'S'), (9, 1, 'SAE 1010', 'N'), (10, 1, 'DC04', 'S');"
    "INSERT INTO CQ_Qualidade_Material_SubGrupo_Material (ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material) VALUES"
    " (3, 9), (4, 7), (4, 10);";
// Reads back the links of qualities 7 and 9, leaving out the fixture's third link (4, 10), so an
// unchanged table gives "3|9;4|7": columns are split by a bar and rows by a semicolon. Linking
// quality 7 to subgroup 3 adds a row and gives "3|7;3|9;4|7", linking 7 to subgroup 4 again
// changes nothing, and removing 9 from subgroup 3 leaves "4|7". The order by both columns is
// needed because the expected text fixes the order of the rows. In the requests "inserir" is -1 to
// link and 0 to unlink, and a letter such as "S" is refused.
#define QUALIDADE_LINKS                                                                                                     \
    "SELECT ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material FROM CQ_Qualidade_Material_SubGrupo_Material"            \
    " WHERE ID_Qualidade_Material IN (7, 9) ORDER BY ID_Qualidade_Material_SubGrupo, ID_Qualidade_Material"
// A macro and not a pointer like QualidadesSubgrupos, because some rows join a further UPDATE to
// it as adjacent string literals. Certificate 20 is the lot's standard one through its order 0 and
// item 0, which is what its deletion is refused for. Of the two pending entries, the one of order
// 527 names certificate 21 and the one of order 528 names none. The menu grant is inserted by a
// SELECT on the menu's name, so CA_Menu must already hold that menu: with no such row the SELECT
// inserts nothing and user 3 is left without the grant.
#define CERTIFICADOS                                                                                                       \
    "INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item,"     \
    " ID_Status_Certificado, ID_Responsavel_Liberacao) VALUES (15, 1, 'A', 124, 527, 3, 1, NULL), (16, 1, 'A', 125, 527, 3, 2, 1),"  \
    " (20, 1, 'A', 123, 0, 0, 2, 1), (21, 1, 'A', 123, 527, 3, 2, 1);"                                                          \
    "INSERT INTO CQ_Certificado_Pendente (ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Certificado)" \
    " VALUES (1, 'A', 123, 527, 3, 21), (1, 'A', 123, 528, 1, NULL);"                                                          \
    "INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 3, 28, 'S');" \
    "INSERT INTO CA_Modulo_Menu_Entidade (ID_Empresa, ID_Entidade, ID_Menu, Acesso_Permitido)"                                  \
    " SELECT 1, 3, ID_Menu, 'S' FROM CA_Menu WHERE Nome_Menu = 'Certificados_Pendentes_de_Cadastro';"
// The arguments must be string literals, since they are joined to the text around them. The
// argument somente is a whole element or an empty string, and its tag is spelled
// somente_certicado_pendente in the rows, so keep that spelling. Lot A 123 and order 527 item 3
// stay fixed, also when certificate 20 or 99 is asked for. Without the element, certificate 21 is
// deleted and its pending entry stays with no certificate ("0|~;0|~"); with it, the certificate
// stays and one of the two pending entries goes ("1|1"). User 4 is refused in both forms.
#define EXCLUIR_CERTIFICADO(certificado, somente, responsavel)                                                                \
    "<excluir_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"              \
    "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item><id_certificado>" certificado          \
    "</id_certificado>" somente "<id_resp_exclusao>" responsavel "</id_resp_exclusao></excluir_certificados_pendentes>"

// Rows insert the same ids again and again, so each one counts on tables free of an earlier row's
// data. A row may stop after the reply when no table is checked, and "~" is a NULL column. In the
// tolerance rows, lot 88 has thickness 2, which fits rules 1 and 2, and rule 1 gives 0,05; its
// width 1200 lies in 1000 to 1500 with the thickness inside 1 to 3, giving 5; its length 3000 lies
// in 2000 to 6000, giving 10. Lot 90 is 800 wide, so its reply has no width elements. Lots 89 and
// 91 get an empty reply.
const CommandRow QualityRows[] = {
    {"SCQ", "", "<select_generico_scq><sentenca_sql>Select 1 as Um</sentenca_sql></select_generico_scq>",
     "<select_generico_scq><item><um>1</um></item></select_generico_scq>"},
    // Links between quality subgroups and qualities, children read by name (either register's order).
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><ok>S</ok></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|7;3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material_subgrupo>4</id_qualidade_material_subgrupo>"
     "<id_qualidade_material>7</id_qualidade_material><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><ok>S</ok></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material_subgrupo>3</id_qualidade_material_subgrupo>"
     "<id_qualidade_material>9</id_qualidade_material><inserir>0</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><ok>S</ok></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>70</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>Qualidade 70 não cadastrada.</mensagem_rejeicao>"
     "</update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material><id_qualidade_material_subgrupo>30"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>SubGrupo de Qualidades 30 não cadastrado.</mensagem_rejeicao>"
     "</update_cq_qualidade_material_subgrupo_material>"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>8</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>-1</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>A Qualidade 8 e o SubGrupo de Qualidades 3 não são da mesma "
     "empresa.</mensagem_rejeicao></update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    {"SCQ", QualidadesSubgrupos,
     "<update_cq_qualidade_material_subgrupo_material><id_qualidade_material>7</id_qualidade_material><id_qualidade_material_subgrupo>3"
     "</id_qualidade_material_subgrupo><inserir>S</inserir></update_cq_qualidade_material_subgrupo_material>",
     "<update_cq_qualidade_material_subgrupo_material><mensagem_rejeicao>Valor inválido em \"inserir\": \"S\".</mensagem_rejeicao>"
     "</update_cq_qualidade_material_subgrupo_material>",
     QUALIDADE_LINKS, "3|9;4|7"},
    // The quality tree: groups by their order in the product group, subgroups by their order in
    // the group, available qualities by description; one product group only; none: empty.
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>1</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>",
     "<retornar_arvore_de_qualidades>"
     "<grupo><id_qualidade_material_grupo>2</id_qualidade_material_grupo><descr_qualidade_mat_grupo>Zincados</descr_qualidade_mat_grupo>"
     "</grupo>"
     "<grupo><id_qualidade_material_grupo>1</id_qualidade_material_grupo><descr_qualidade_mat_grupo>Aços &amp; Ligas"
     "</descr_qualidade_mat_grupo>"
     "<subgrupo><id_qualidade_material_subgrupo>4</id_qualidade_material_subgrupo><descr_qualid_mat_subgrupo>Trefilados"
     "</descr_qualid_mat_subgrupo><qualidade><id_qualidade_material>10</id_qualidade_material><descricao_qualidade_material>DC04"
     "</descricao_qualidade_material></qualidade><qualidade><id_qualidade_material>7</id_qualidade_material>"
     "<descricao_qualidade_material>SAE 1008</descricao_qualidade_material></qualidade></subgrupo>"
     "<subgrupo><id_qualidade_material_subgrupo>3</id_qualidade_material_subgrupo><descr_qualid_mat_subgrupo>Laminados"
     "</descr_qualid_mat_subgrupo></subgrupo>"
     "</grupo></retornar_arvore_de_qualidades>"},
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>1</id_empresa><id_grupo_produto>4</id_grupo_produto></retornar_arvore_de_qualidades>",
     "<retornar_arvore_de_qualidades><grupo><id_qualidade_material_grupo>2</id_qualidade_material_grupo><descr_qualidade_mat_grupo>"
     "Zincados</descr_qualidade_mat_grupo></grupo></retornar_arvore_de_qualidades>"},
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>3</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>", ""},
    {"SCQ", QualidadesSubgrupos,
     "<retornar_arvore_de_qualidades><id_empresa>x</id_empresa><id_grupo_produto>0</id_grupo_produto></retornar_arvore_de_qualidades>",
     "<retornar_arvore_de_qualidades><mensagem_rejeicao>Valor inválido em \"id_empresa\": \"x\".</mensagem_rejeicao>"
     "</retornar_arvore_de_qualidades>"},
    // ---- Quality certificates ----
    // Certificate 15 awaits release; 16 is released; 20 is lot A123's standard certificate and
    // 21 its certificate for order 527 item 3, which a pending entry names; user 3 holds
    // behaviour 28 in company 1 and the pending list's grant, user 4 neither.
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><ok>S</ok></liberacao_certificado_vandrelux>",
     "SELECT ID_Status_Certificado, ID_Responsavel_Liberacao, Data_Liberacao_Certificado FROM CQ_Certificado WHERE ID_Certificado = 15",
     "2|3|2016-01-05 14:30:00"},
    // The separator some workstations sent after the year is read too.
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016/ 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><ok>S</ok></liberacao_certificado_vandrelux>",
     "SELECT ID_Status_Certificado, Data_Liberacao_Certificado FROM CQ_Certificado WHERE ID_Certificado = 15", "2|2016-01-05 14:30:00"},
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>16</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><mensagem_rejeicao>Este Certificado ja foi Liberado!</mensagem_rejeicao></liberacao_certificado_vandrelux>",
     "SELECT ID_Responsavel_Liberacao FROM CQ_Certificado WHERE ID_Certificado = 16", "1"},
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>99</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>05/01/2016 14:30:00</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><mensagem_rejeicao>Certificado 99 não cadastrado.</mensagem_rejeicao></liberacao_certificado_vandrelux>"},
    {"SCQ", CERTIFICADOS, "<liberacao_certificado_vandrelux><id_certificado>15</id_certificado><id_responsavel_liberacao>3</id_responsavel_liberacao>"
                          "<data_liberacao_certificado>31/02/2016</data_liberacao_certificado></liberacao_certificado_vandrelux>",
     "<liberacao_certificado_vandrelux><mensagem_rejeicao>Valor inválido em \"data_liberacao_certificado\": \"31/02/2016\"."
     "</mensagem_rejeicao></liberacao_certificado_vandrelux>",
     "SELECT ID_Status_Certificado FROM CQ_Certificado WHERE ID_Certificado = 15", "1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "", "3"), "<excluir_certificados_pendentes><ok>S</ok></excluir_certificados_pendentes>",
     "SELECT (SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 21), ID_Certificado FROM CQ_Certificado_Pendente", "0|~;0|~"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("20", "", "3"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Certificado Padrão não pode ser excluído</mensagem_rejeicao></excluir_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 20", "1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "", "4"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!</mensagem_rejeicao>"
     "</excluir_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 21", "1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("99", "", "3"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Certificado 99 não cadastrado.</mensagem_rejeicao></excluir_certificados_pendentes>"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "<somente_certicado_pendente>S</somente_certicado_pendente>", "3"),
     "<excluir_certificados_pendentes><ok>S</ok></excluir_certificados_pendentes>",
     "SELECT (SELECT COUNT(*) FROM CQ_Certificado WHERE ID_Certificado = 21), (SELECT COUNT(*) FROM CQ_Certificado_Pendente)", "1|1"},
    {"SCQ", CERTIFICADOS, EXCLUIR_CERTIFICADO("21", "<somente_certicado_pendente>S</somente_certicado_pendente>", "4"),
     "<excluir_certificados_pendentes><mensagem_rejeicao>Você não tem Habilitação para acessar este Recurso do Sistema!</mensagem_rejeicao>"
     "</excluir_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado_Pendente", "2"},
    {"SCQ", CERTIFICADOS "UPDATE CQ_Certificado_Pendente SET ID_Certificado = NULL;",
     "<atualizar_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item></atualizar_certificados_pendentes>",
     "<atualizar_certificados_pendentes><ok>S</ok></atualizar_certificados_pendentes>",
     "SELECT ID_Pedido_Venda, ID_Certificado FROM CQ_Certificado_Pendente ORDER BY ID_Pedido_Venda", "527|21;528|~"},
    {"SCQ", "INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Tipo_de_Pessoa, CNPJ_CPF) VALUES (500, 1, 'ACME LTDA', 'J',"
            " '12345678000195'), (501, 1, 'Ana Souza', 'F', '12345678909');"
            "INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro) VALUES (527, 1, 500), (528, 1, 501);"
            "INSERT INTO CQ_Certificado (ID_Certificado, ID_Empresa, Serie_Lote, ID_Lote, ID_Pedido_Venda, ID_Pedido_Venda_Item,"
            " Dimensoes_Certif, Serie_NF_Saida, Numero_NF_Saida) VALUES (16, 1, 'A', 123, 528, 1, '1,50 X 1000', 1, 124),"
            " (15, 1, 'A', 123, 527, 3, '2,00 X 1200', 1, 123), (17, 1, 'A', 123, 0, 0, NULL, NULL, NULL),"
            " (18, 1, 'A', 123, 527, 3, '2,00 X 1200', NULL, NULL), (19, 2, 'A', 123, 527, 3, 'X', 1, 9);",
     "<retornar_arvore_certificados><id_empresa>1</id_empresa><id_lote>123</id_lote><serie_lote>A</serie_lote></retornar_arvore_certificados>",
     "<retornar_arvore_certificados><certificados><id_certificado>15</id_certificado><dimensoes_certif>2,00 X 1200</dimensoes_certif>"
     "<id_pedido_venda>527</id_pedido_venda><id_pedido_venda_item>3</id_pedido_venda_item><serie_nf_saida>1</serie_nf_saida>"
     "<numero_nf_saida>123</numero_nf_saida><razao_social>ACME LTDA</razao_social><tipo_de_pessoa>J</tipo_de_pessoa>"
     "<cnpj_cpf>12345678000195</cnpj_cpf></certificados><certificados><id_certificado>16</id_certificado>"
     "<dimensoes_certif>1,50 X 1000</dimensoes_certif><id_pedido_venda>528</id_pedido_venda><id_pedido_venda_item>1</id_pedido_venda_item>"
     "<serie_nf_saida>1</serie_nf_saida><numero_nf_saida>124</numero_nf_saida><razao_social>Ana Souza</razao_social>"
     "<tipo_de_pessoa>F</tipo_de_pessoa><cnpj_cpf>12345678909</cnpj_cpf></certificados></retornar_arvore_certificados>"},
    {"SCQ", "", "<retornar_arvore_certificados><id_empresa>1</id_empresa><id_lote>999</id_lote><serie_lote>A</serie_lote></retornar_arvore_certificados>",
     ""},
    {"SCQ", CERTIFICADOS "UPDATE CQ_Certificado_Pendente SET ID_Certificado = NULL;",
     "<atualizar_certificados_pendentes><id_empresa>1</id_empresa><serie_lote>A</serie_lote><id_lote>123</id_lote>"
     "<id_pedido_venda>0</id_pedido_venda><id_pedido_venda_item>0</id_pedido_venda_item></atualizar_certificados_pendentes>",
     "<atualizar_certificados_pendentes><ok>S</ok></atualizar_certificados_pendentes>",
     "SELECT COUNT(*) FROM CQ_Certificado_Pendente WHERE ID_Certificado IS NULL", "2"},
    {"SCQ", SC_FIXTURE, "<criar_certificados_pendentes_os><id_ordem_separacao>50</id_ordem_separacao></criar_certificados_pendentes_os>", "",
     "SELECT Serie_Lote || ID_Lote || '/' || ID_Pedido_Venda_Item FROM CQ_Certificado_Pendente ORDER BY ID_Lote", "B87/1;C200/3"},
    // ---- SCQ: tolerances of a lot. Lots of company 1: B000088 (group 1, subgroup 1; 2 x 1200 x
    // 3000), B000090 (the same product, 2 x 800 x 3000), B000089 (subgroup 5, no rule). Thickness
    // has two rules (the first by id applies); width restricts thickness to 1 to 3.
#define TOL_FIXTURE                                                                                                         \
    "INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Grupo_Produto, ID_SubGrupo_Produto) VALUES (30, 1, 1), (31, 1, 5);"  \
    "INSERT INTO CE_Produto (ID_Produto, ID_Tipo_Produto) VALUES (300, 30), (301, 31);"                                      \
    "INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Espessura_Lote, Largura_Lote, Comprimento_Lote) VALUES" \
    " (1, 'B', 88, 300, 2, 1200, 3000), (1, 'B', 90, 300, 2, 800, 3000), (1, 'B', 89, 301, 2, 1200, 3000);"                \
    "INSERT INTO CQ_Tolerancia (ID_Tolerancia, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, ID_Tipo_Resistencia,"    \
    " ID_Tipo_Tolerancia, Tolerancia_Maxima, Tolerancia_Minima, Vlr_Inicial_Tipo_Tolerancia, Vlr_Final_Tipo_Tolerancia,"  \
    " ID_Tipo_Restricao_1, Valor_Inicial_Restricao_1, Valor_Final_Restricao_1) VALUES"                                    \
    " (1, 1, 1, 1, 1, 1, 0.05, 0.05, 0.40, 2.50, NULL, NULL, NULL), (2, 1, 1, 1, 1, 1, 0.10, 0.10, 0.40, 3.00, NULL, NULL, NULL)," \
    " (3, 1, 1, 1, 1, 2, 5, 5, 1000, 1500, 1, 1.00, 3.00), (4, 1, 1, 1, 1, 3, 10, 10, 2000, 6000, NULL, NULL, NULL),"       \
    " (5, 2, 1, 1, 1, 1, 0.20, 0.20, 0.40, 3.00, NULL, NULL, NULL);"
#define TOL_CMD(empresa, serie, lote)                                                                                        \
    "<retornar_tolerancia_materiais><id_empresa>" empresa "</id_empresa><serie_lote>" serie "</serie_lote><id_lote>" lote    \
    "</id_lote></retornar_tolerancia_materiais>"
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "88"),
     "<retornar_tolerancia_materiais><espessura_minimo>0,05</espessura_minimo><espessura_maximo>0,05</espessura_maximo>"
     "<largura_minimo>5</largura_minimo><largura_maximo>5</largura_maximo><comprimento_minimo>10</comprimento_minimo>"
     "<comprimento_maximo>10</comprimento_maximo></retornar_tolerancia_materiais>"},
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "90"),
     "<retornar_tolerancia_materiais><espessura_minimo>0,05</espessura_minimo><espessura_maximo>0,05</espessura_maximo>"
     "<comprimento_minimo>10</comprimento_minimo><comprimento_maximo>10</comprimento_maximo></retornar_tolerancia_materiais>"},
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "89"), ""},
    {"SCQ", TOL_FIXTURE, TOL_CMD("1", "B", "91"), ""},
    {"SCQ", CDC_FIXTURE, "<criar_certificados_pendentes_op><id_ordem_producao>123</id_ordem_producao></criar_certificados_pendentes_op>", "",
     "SELECT Serie_Lote || ID_Lote || '/' || ID_Pedido_Venda || '/' || ID_Pedido_Venda_Item FROM CQ_Certificado_Pendente ORDER BY ID_Lote",
     "B5/60/1;B8/61/2"},
    {"SCQ", CDC_FIXTURE, "<criar_certificados_pendentes_op><id_ordem_producao>999</id_ordem_producao></criar_certificados_pendentes_op>",
     "<criar_certificados_pendentes_op><mensagem_rejeicao>Ordem de Produção 999 não cadastrada.</mensagem_rejeicao></criar_certificados_pendentes_op>"},
};
#undef TOL_FIXTURE
#undef TOL_CMD
#undef QUALIDADE_LINKS

} // namespace

// Hands the table on. The array sits in the unnamed namespace, so no other source file can name
// it, and nothing else in this file refers to it: without this line the rows would compile and go
// unused. The line stands after the namespace has closed, where the array's name is still visible.
VX_COMMAND_ROWS(QualityRows)
