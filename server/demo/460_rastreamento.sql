-- Movement history and genealogy: a coil A004601 received, moved from raw material to stock
-- by a production order and invoiced, cut into A004602 (a customer's material) and B4600001,
-- the latter cut again into A004603; its quality changed once. A product kept without lots
-- (paper) with its purchase and the requisitions that consumed it, and one lot length's
-- movements.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (34, 'Ver Valores Unitários', 'Ver os valores unitários dos movimentos de estoque'),
       (112, 'Baixa por Requisição', 'Inserir movimento de baixa por requisição de materiais improdutivos');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 34, 'S'), (1, 1, 112, 'S');

INSERT INTO CE_Tipo_Movimento (ID_Tipo_Movimento, Descricao_Tipo_Movimento, Descricao_Resu_Tipo_Movto)
VALUES (4601, 'Saída por requisição de consumo', 'REQUISICAO'),
       (4602, 'Saída para produção', 'SAI PRODUCAO'),
       (4603, 'Entrada de produção', 'ENT PRODUCAO');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, ID_Qualid_Material, Espessura_Lote,
                     Largura_Lote, Comprimento_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 4601, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, NULL, NULL, 2, 1.5, 1200, 0, '2024-05-02 08:00:00'),
       (1, 'A', 4602, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', NULL, 3002, 'A', 4601, 2, 1.5, 1200, 3000,
        '2024-05-06 14:00:00'),
       (1, 'B', 4600001, 10, 'CHAPA SAE 1008 0,90 X 1000,00 X 2000,00', NULL, 3001, 'A', 4601, 2, 0.9, 1000, 2000,
        '2024-05-06 15:00:00'),
       (1, 'A', 4603, 10, 'CHAPA SAE 1008 0,90 X 1000,00 X 2000,00', NULL, 3001, 'B', 4600001, 2, 0.9, 1000, 2000,
        '2024-05-08 09:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote,
                           Valor_Atual_Lote)
VALUES (1, 'A', 4601, 1, 3001, 3, 3.700, 18500.00),
       (1, 'A', 4601, 3, 3001, 1, 1.200, 6000.00),
       (1, 'A', 4602, 10, 3002, 2, 2.400, 0),
       (1, 'B', 4600001, 3, 3001, 1, 1.500, 7800.00),
       (1, 'A', 4603, 3, 3001, 1, 0.800, 4160.00);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,
                               ID_Tipo_Movimento, ID_Tipo_Documento, Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote,
                               Valor_Movto_Lote)
VALUES (4601, 1, 'A', 4601, '2024-05-02 08:00:00', 1, 3001, 1, 2, NULL, 4601, 12.000, 60000.00),
       (4602, 1, 'A', 4601, '2024-05-06 14:00:00', 1, 3001, 4602, 3, NULL, 4611, -8.300, -41500.00),
       (4603, 1, 'A', 4601, '2024-05-06 14:00:00', 3, 3001, 4603, 3, NULL, 4611, 8.300, 41500.00),
       (4604, 1, 'A', 4601, '2024-05-10 16:00:00', 3, 3001, 2, 1, '1', 4621, -7.100, -35500.00),
       (4605, 1, 'A', 4602, '2024-05-06 14:00:00', 10, 3002, 4603, 3, NULL, 4611, 2.400, 0),
       (4606, 1, 'B', 4600001, '2024-05-06 15:00:00', 3, 3001, 4603, 3, NULL, 4611, 2.300, 11960.00),
       (4607, 1, 'B', 4600001, '2024-05-08 09:00:00', 3, 3001, 4602, 3, NULL, 4612, -0.800, -4160.00),
       (4608, 1, 'A', 4603, '2024-05-08 09:00:00', 3, 3001, 4603, 3, NULL, 4612, 0.800, 4160.00);

INSERT INTO CE_Movimento_Lote_Compr (ID_Movimento_Lote_Compr, ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro,
                                     Lote_Comprimento, ID_Tipo_Movimento, ID_Tipo_Documento, Serie_Doc_Lote_Compr,
                                     Numero_Doc_Lote_Compr, Data_Movimento_Lote_Compr, Qtde_Movimento_Lote_Compr,
                                     Valor_Movimento_Lote_Compr)
VALUES (4601, 1, 'A', 4201, 3, 3001, 2500, 4603, 3, NULL, 4613, '2024-04-05 10:00:00', 3.000, 15450.00),
       (4602, 1, 'A', 4201, 3, 3001, 2500, 2, 1, '1', 4622, '2024-04-09 11:00:00', -0.900, -4635.00);

INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Localizacao, Saldo_Atual_Produto,
                              Valor_Atual_Produto)
VALUES (1, 2, 3001, 8, 2, 35.000, 875.00);

INSERT INTO CE_Movimento_Produto (ID_Movimento_Produto, ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Tipo_Movimento,
                                  ID_Tipo_Documento, Serie_Doc_Movto_Produto, Numero_Doc_Movto_Produto, Data_Movimento_Produto,
                                  Qtde_Movimento_Produto, Valor_Movimento_Produto, Historico_Movto_Produto, ID_Resp_Req_Consumo)
VALUES (4601, 1, 2, 3001, 8, 1, 1, '1', 4631, '2024-05-03 10:00:00', 50.000, 1250.00, NULL, NULL),
       (4602, 1, 2, 3001, 8, 4601, 6, NULL, 4641, '2024-05-13 09:00:00', -10.000, -250.00, 'Consumo do escritório', 2),
       (4603, 1, 2, 3001, 8, 4601, 6, NULL, 4642, '2024-05-20 15:30:00', -5.000, -125.00, 'Expedição: etiquetas', NULL);

INSERT INTO SnapShot_CE_Lote (ID_SnapShot_CE_Lote, ID_Empresa, Serie_Lote, ID_Lote, ID_Qualid_Material, Incl_SS_CE_Lote)
VALUES (4601, 1, 'A', 4601, 1, '2024-05-02 08:00:00'),
       (4602, 1, 'A', 4601, 1, '2024-05-03 11:00:00'),
       (4603, 1, 'A', 4601, 2, '2024-05-20 10:00:00');
