-- Lot change and lot lengths: a sheet lot kept by length (three lengths in stock, one still
-- in raw material) and a coil lot production has just generated, with its location, for the
-- lot change.
INSERT INTO CE_Localizacao (ID_Localizacao, Descricao_Localizacao, ID_Empresa)
VALUES (4201, 'RUA C - BOX 04', 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 4201, 1, 'A004201 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, '2024-04-02 08:00:00'),
       (1, 'A', 4202, 4, 'BOBINA SAE 1008 1,50 X 1200,00', NULL, 3001, 1.5, 1200, 0, '2024-04-03 15:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 4201, 3, 3001, NULL, 6.200), (1, 'A', 4201, 1, 3001, NULL, 1.100), (1, 'A', 4202, 3, 3001, 4201, 8.350);

INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento,
                                 Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr, Valor_Atual_Lote_Compr, Data_Entr_Lote_Compr,
                                 Qtde_Tot_Entr_Lote_Compr, Vlr_Tot_Entr_Lote_Compr, Dt_Ult_Movto_Lote_Compr)
VALUES (1, 'A', 4201, 3, 3001, 3000, 2.900, 'TON', 14935.00, '2024-04-02 08:00:00', 2.900, 14935.00, '2024-04-02 08:00:00'),
       (1, 'A', 4201, 3, 3001, 2500, 2.100, 'TON', 10815.00, '2024-04-02 08:00:00', 2.100, 10815.00, '2024-04-05 10:00:00'),
       (1, 'A', 4201, 3, 3001, 2000, 1.200, 'TON', 6180.00, '2024-04-02 08:00:00', 1.200, 6180.00, '2024-04-05 10:00:00'),
       (1, 'A', 4201, 1, 3001, 3000, 1.100, 'TON', 5665.00, '2024-04-02 08:00:00', 1.100, 5665.00, '2024-04-02 08:00:00');
