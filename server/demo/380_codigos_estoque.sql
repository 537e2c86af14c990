-- The stock module's code tables: locations of the head office's shed, the movement types of
-- consumption requisitions and inventory adjustments, the document types of a movement, more lot types, the
-- lot series "A" of both companies in use since the demo's first day, lot characteristics,
-- the dry protective type (oiled comes with the receipt items) and a unit conversion of a coil.
INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao) VALUES
  (1, 1, 'Galpão 1 - Rua A'), (2, 1, 'Galpão 1 - Rua B'), (3, 1, 'Pátio de bobinas');

INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto) VALUES
  (21, 'Requisição de material para consumo', 'REQ. CONSUMO'),
  (36, 'Ajuste de inventário - entrada', 'AJUSTE ENTRADA'),
  (37, 'Ajuste de inventário - saída', 'AJUSTE SAIDA');

INSERT INTO CE_Tipo_Documento (ID_Tipo_Documento, Descricao_Tipo_Documento) VALUES
  (1, 'Nota Fiscal de Entrada'), (2, 'Nota Fiscal de Saída'), (3, 'Ordem de Produção'),
  (4, 'Requisição de Materiais'), (5, 'Inventário'), (6, 'Transferência'), (7, 'Ajuste Manual');

INSERT INTO CE_Tipo_Lote (ID_Tipo_Lote, Descricao_Tipo_Lote) VALUES
  (4, 'Retalho'), (5, 'Sucata');

INSERT INTO CE_Lote_Serie (ID_Empresa, Serie_Lote, Data_Inicio_Util_Serie, Data_Final_Util_Serie) VALUES
  (1, 'A', '2015-01-01 00:00:00', NULL), (2, 'A', '2015-01-01 00:00:00', NULL),
  -- the series the demo's other lots are numbered in, open since before A: A, the latest, is
  -- the series in force that numbers the new lots (production's child lots among them)
  (1, 'B', '2014-01-01 00:00:00', NULL), (1, 'C', '2014-01-01 00:00:00', NULL), (1, 'I', '2014-01-01 00:00:00', NULL),
  (1, 'P', '2014-01-01 00:00:00', NULL), (1, 'S', '2014-01-01 00:00:00', NULL), (2, 'B', '2014-01-01 00:00:00', NULL);

INSERT INTO CE_Tipo_Caracteristica_Lote (ID_Tipo_Caracteristica_Lote, Descr_Tipo_Caracteristica_Lote, ID_Empresa) VALUES
  (1, 'Borda', 1), (2, 'Planicidade', 1), (3, 'Acabamento superficial', 1);

INSERT INTO CE_Tipo_Protetivo (ID_Tipo_Protetivo, Sigla_Tipo_Protetivo, Descricao_Tipo_Protetivo) VALUES
  (1, 'SO', 'Sem óleo');

INSERT INTO CE_Conversao_Unidade (ID_Empresa, Codigo_Unidade, ID_Produto, Expr_Conversao_Unidade) VALUES
  (1, 'KG', 4, 'QTDE * 1000');
