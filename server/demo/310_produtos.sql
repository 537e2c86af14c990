-- Product groups and subgroups (fixed codes), the product types of both companies, two
-- material qualities, products of the head office (sheets and coils of two qualities, a
-- scrap of others, non-productive items, one product no longer available) and a lot of one
-- of them. The demo user may insert a new product from the product search (behaviour 35).
INSERT INTO CE_Grupo_Produto (ID_Grupo_Produto, Descricao_Grupo_Produto) VALUES
  (1, 'Laminados a Frio'), (2, 'Laminados a Quente'), (3, 'Laminados Grossos'), (4, 'Galvanizados'),
  (6, 'Subprodutos e Sucatas'), (7, 'Materiais Não Produtivos'), (9, 'Produtos Especiais'), (13, 'Perfis e Tubos');

INSERT INTO CE_SubGrupo_Produto (ID_SubGrupo_Produto, Descricao_SubGrupo_Produto) VALUES
  (1, 'Chapa'), (2, 'Bobina'), (3, 'Tira'), (4, 'Rolo'), (5, 'Perfil'), (6, 'Tubo'), (7, 'Blank'),
  (8, 'Disco'), (9, 'Sucata de Terceiros'), (10, 'Sucata Própria'), (11, 'Retalho'), (12, 'Serviço'),
  (13, 'Barra');

INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Preco_Final_Sugerido_Meia_Nota,
                             Controle_de_SkipLote, Descr_Editavel_CadProduto, Ativo_Imobilizado,
                             Validacao_Dimensional_de_Largura, Aplicacao_Processo_Produtivo) VALUES
  (10, 1, 1, 1, 'Chapa Laminada a Frio', 'CHAPA', 'S', 5200.00, 'N', 'N', 'N', 'S', 'N'),
  (11, 1, 1, 2, 'Bobina Laminada a Frio', 'BOBINA', 'S', 4900.00, 'S', 'N', 'N', 'S', 'N'),
  (20, 1, 3, 1, 'Chapa Grossa', 'CHAPA', 'S', 5600.00, 'N', 'N', 'N', 'S', 'N'),
  (30, 1, 6, 9, 'Sucata de Terceiros', 'SUCATA', 'N', NULL, 'N', 'S', 'N', 'N', 'N'),
  (40, 1, 7, 12, 'Material de Escritório', 'MATERIAL', 'N', NULL, 'N', 'S', 'N', 'N', 'N'),
  (41, 1, 7, 12, 'Ferramentas e Abrasivos', 'FERRAMENTA', 'N', NULL, 'N', 'S', 'N', 'N', 'S'),
  (50, 2, 1, 1, 'Chapa Laminada a Frio', 'CHAPA', 'S', 5200.00, 'N', 'N', 'N', 'S', 'N');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal, ID_Despesa) VALUES
  (1, 1, 10, 'TON', '2016-03-01 08:00:00', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.50, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1, NULL),
  (2, 1, 10, 'TON', '2016-03-01 08:05:00', 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00 DECAPADO E OLEADO', 2.00, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'S', 'S', 'S', 1, 1, NULL),
  (3, 1, 10, 'TON', '2016-03-01 08:10:00', 'CHAPA SAE 1020 2,00 X 1500,00 X 3000,00', 2.00, 1500, 3000, 0, 0, 0, 0, 2, 'N', 'N', 'S', 'S', 1, 1, NULL),
  (4, 1, 11, 'TON', '2016-03-01 08:15:00', 'BOBINA SAE 1008 1,50 X 1200,00', 1.50, 1200, 0, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 1, NULL),
  (5, 1, 11, 'TON', '2016-03-01 08:20:00', 'BOBINA SAE 1020 3,00 X 1500,00 DECAPADO E OLEADO', 3.00, 1500, 0, 0, 0, 0, 0, 2, 'N', 'S', 'S', 'S', 1, 1, NULL),
  (6, 1, 20, 'TON', '2016-03-01 08:25:00', 'CHAPA SAE 1020 6,35 X 1500,00 X 6000,00', 6.35, 1500, 6000, 0, 0, 0, 0, 2, 'N', 'N', 'S', 'S', 1, 2, NULL),
  (7, 1, 30, 'KG', '2016-03-01 08:30:00', 'SUCATA DE TERCEIROS MISTA', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'N', 'S', 'S', 1, 3, NULL),
  (8, 1, 40, 'UN', '2016-03-01 08:35:00', 'PAPEL SULFITE A4 RESMA', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'N', 'N', 'S', 1, NULL, 3),
  (9, 1, 41, 'UN', '2016-03-01 08:40:00', 'DISCO DE CORTE 7 POLEGADAS', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'N', 'N', 'S', 1, NULL, 4),
  (10, 1, 10, 'TON', '2015-06-01 08:00:00', 'CHAPA SAE 1008 0,90 X 1000,00 X 2000,00', 0.90, 1000, 2000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'N', 1, 1, NULL),
  (11, 2, 50, 'TON', '2016-03-01 09:00:00', 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.50, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'N', 'S', 'S', 1, 4, NULL);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Espessura_Lote, Largura_Lote) VALUES
  (1, 'P', 310, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 1.5, 1200);

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (35, 'Inserir Novo Produto', 'Incluir um novo produto a partir da procura de produtos');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 35, 'S');
