-- Non-productive material and the physical location of lots. Gloves (product 6101, group 7)
-- kept without lots in warehouse 7: 120 pairs worth 1.080,00, received once, ready for a
-- write-off by requisition from the movement history. Three coils in three locations of
-- company 1 (one of them "RUA D'ÁGUA", its description with an apostrophe), one of them held
-- for a third party, a sheet with stock and no location, and scrap without location that the
-- location list leaves out.
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, Descricao_Geral, ID_Centro_Custo)
SELECT 7, 2, 'Materiais Não Produtivos', 'Material de consumo e manutenção', 201
WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado WHERE ID_Almoxarifado = 7);

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, Permitir_Saldo_Negativo, Material_Decapado,
                        Efetuar_Controle_de_Estoque, Produto_Disponivel, ID_Resp_Inclusao_Alteracao, ID_Despesa)
VALUES (6101, 1, 41, 'PC', '2016-03-01 09:30:00', 'LUVA DE RASPA CANO LONGO (PAR)', 0, 0, 0, 0, 0, 0, 0, 'N', 'N', 'S', 'S', 1, 4);

INSERT INTO CE_Produto_Saldo (ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Localizacao, Saldo_Atual_Produto,
                              Valor_Atual_Produto)
VALUES (1, 7, 3001, 6101, NULL, 120.000, 1080.00);

INSERT INTO CE_Movimento_Produto (ID_Movimento_Produto, ID_Empresa, ID_Almoxarifado, ID_Terceiro, ID_Produto, ID_Tipo_Movimento,
                                  ID_Tipo_Documento, Serie_Doc_Movto_Produto, Numero_Doc_Movto_Produto, Data_Movimento_Produto,
                                  Qtde_Movimento_Produto, Valor_Movimento_Produto, Historico_Movto_Produto, ID_Resp_Req_Consumo)
VALUES (6101, 1, 7, 3001, 6101, 1, 1, '1', 6101, '2024-06-03 09:00:00', 120.000, 1080.00, NULL, NULL);

INSERT INTO CE_Localizacao (ID_Localizacao, ID_Empresa, Descricao_Localizacao)
VALUES (6101, 1, 'RUA D''ÁGUA - BOX 01'), (6102, 1, 'RUA E - BOX 02'), (6103, 1, 'MEZANINO');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote)
VALUES (1, 'A', 6101, 4, 'A006101 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, '2024-06-03 08:00:00', NULL, NULL),
       (1, 'A', 6102, 5, 'A006102 BOBINA SAE 1020 3,00 X 1500,00 DECAPADO E OLEADO', 3003, 3001, 3, 1500, 0, '2024-06-03 08:10:00', NULL, NULL),
       (1, 'A', 6103, 4, 'A006103 BOBINA SAE 1008 1,50 X 1200,00', 3003, 5801, 1.5, 1200, 0, '2024-06-03 08:20:00', NULL, NULL),
       (1, 'A', 6104, 1, 'A006104 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, '2024-06-04 10:00:00', NULL, NULL),
       (1, 'A', 6105, 7, 'A006105 SUCATA DE TERCEIROS MISTA', NULL, 3001, 0, 0, 0, '2024-06-05 15:00:00', 'A', 6101);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 6101, 1, 3001, 6101, 9.850), (1, 'A', 6102, 1, 3001, 6102, 12.400), (1, 'A', 6103, 3, 5801, 6103, 6.300),
       (1, 'A', 6104, 1, 3001, NULL, 2.150), (1, 'A', 6105, 1, 3001, NULL, 0.780);
