-- Cost centres, expenses with their accounts (of the chart in 640_contabilidade.sql), banks,
-- warehouses (named after what the system's fixed warehouse codes mean: 1 raw material, 2 at
-- processors, 6 shipping, 7 non-productive material, 10 customers' material, …), units and
-- packing of the demo company; two more users so that every hierarchy level lists someone besides the demo
-- user (they have no password and cannot log in).
INSERT INTO CA_Entidade (ID_Entidade, Descricao_Entidade, Login_Entidade, Entidade_Ativa, ID_Grupo_Entidade, ID_Empresa_Padrao_Entidade, Endereco_EMail_Externo, ID_Tipo_Perfil)
VALUES (7, 'Fábio Diretor', 'fabio.diretor', 'S', 1, 1, 'fabio.diretor@vandrelux.example', 1), (8, 'Gabriela Gerente', 'gabriela.gerente', 'S', 2, 1, 'gabriela.gerente@vandrelux.example', 1);

INSERT INTO PG_Centro_Custo_Grupo (ID_Centro_Custo_Grupo, ID_Empresa, Descr_Centro_Custo_Grupo)
VALUES (1, 1, 'ADMINISTRACAO'), (2, 1, 'PRODUCAO'), (3, 2, 'FILIAL');

INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Descricao_Abrev_CC, Descricao_CC, ID_Centro_Custo_Grupo,
                             Codigo_Centro_Custo, Centro_de_Custo_Disponivel)
VALUES (101, 1, 'CONTAB', 'CONTABILIDADE', 1, '1.01', 'S'),
       (102, 1, 'FINANC', 'FINANCEIRO', 1, '1.02', 'S'),
       (201, 1, 'CORTE', 'CORTE', 2, '2.01', 'S'),
       (202, 1, 'SLITTER', 'SLITTER', 2, '2.02', 'S'),
       (203, 1, 'ANTIGO', 'LINHA DESATIVADA', 2, '2.03', 'N'),
       (301, 2, 'FILIAL', 'FILIAL GERAL', 3, '3.01', 'S');

INSERT INTO PG_Despesa (ID_Despesa, ID_Empresa, Descricao_Despesa, ID_Conta_Contabil)
VALUES (1, 1, 'FRETES', '42101'), (2, 1, 'ENERGIA ELETRICA', '42102'), (3, 1, 'MATERIAL DE ESCRITORIO', '42103'),
       (4, 1, 'MATERIAL DE CONSUMO', '42103'), (5, 1, 'MATERIAL DE EMBALAGEM', '42103');

INSERT INTO FI_Banco (Numero_Registro_Banco, Razao_Social_Banco, Nome_Fantasia_Banco, Disponivel)
VALUES (1, 'Banco do Brasil S.A.', 'Banco do Brasil', 'S'),
       (237, 'Banco Bradesco S.A.', 'Bradesco', 'S'),
       (341, 'Itaú Unibanco S.A.', 'Itaú', 'S');

INSERT INTO PG_Tipo_Almoxarifado (ID_Tipo_Almoxarifado, Descricao_Tipo_Almoxarifado)
VALUES (1, 'Matéria-Prima'), (2, 'Produto Acabado'), (3, 'Material de Terceiros');

INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, Descricao_Geral, ID_Centro_Custo)
VALUES (1, 1, 'Matéria-Prima', 'Bobinas e chapas recebidas das usinas', 201),
       (2, 3, 'Em Processo em Terceiros', 'Material da empresa em beneficiamento fora', 201),
       (3, 2, 'Produto Acabado', 'Material cortado, pronto para venda', 202),
       (4, 1, 'Matéria-Prima Reservada', 'Bobinas reservadas para clientes', 201),
       (5, 2, 'Entrega Futura', 'Material faturado para entrega futura', 202),
       (6, 2, 'Expedição', 'Material separado para carregamento', 202),
       (7, 2, 'Materiais Não Produtivos', 'Material de consumo e manutenção', 201),
       (8, 2, 'Sobras', 'Sobras de corte', 201),
       (9, 2, 'Venda Futura', 'Material vendido para entrega futura', 201),
       (10, 3, 'Material de Terceiros', 'Material de clientes para beneficiamento', 201);

INSERT INTO PG_Unidade (ID_Empresa, Codigo_Unidade, Descricao_Unidade)
VALUES (1, 'KG', 'Quilograma'), (1, 'TON', 'Tonelada'), (1, 'PC', 'Peça'), (1, 'PCS', 'Peças'), (1, 'UN', 'Unidade'),
       (1, 'MM', 'Milímetro'), (2, 'KG', 'Quilograma'), (2, 'TON', 'Tonelada'), (3, 'TON', 'Tonelada');

INSERT INTO PG_Embalagem (ID_Embalagem, ID_Empresa, Codigo_Embalagem, Descricao_Embalagem, Custo_Embalagem,
                          Emitir_Requisicao_Estrados, ID_SubGrupo_Produto, Embalagem_Disponivel)
VALUES (1, 1, 'PAL', 'Palete de madeira', 45.00, 'S', NULL, 'S'),
       (2, 1, 'FILME', 'Filme stretch', 12.50, 'N', NULL, 'S'),
       (3, 1, 'CX', 'Caixa de papelão', 8.90, 'N', NULL, 'N');
