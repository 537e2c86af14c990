-- Lots for the label rule of the balance tree: a coil in process (warehouse 2) that still has
-- a balance in raw material (warehouse 1), whose label is printed for warehouse 1 with that
-- balance, and a coil for future delivery (warehouse 5), which gets no label.
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, ID_Tipo_Almoxarifado, Nome_Almoxarifado, Descricao_Geral, ID_Centro_Custo)
SELECT 5, 2, 'Entrega Futura', 'Material faturado para entrega futura', 201
WHERE NOT EXISTS (SELECT 1 FROM PG_Almoxarifado WHERE ID_Almoxarifado = 5);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote)
VALUES (1, 'A', 5301, 4, 'A005301 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-53001', '2024-04-15 08:00:00'),
       (1, 'A', 5302, 4, 'A005302 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-53002', '2024-04-16 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 5301, 2, 3001, 6.000), (1, 'A', 5301, 1, 3001, 4.500), (1, 'A', 5302, 5, 3001, 7.250);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,
                               Qtde_Movto_Lote)
VALUES (5301, 1, 'A', 5301, '2024-04-15 08:00:00', 1, 3001, 10.500),
       (5302, 1, 'A', 5302, '2024-04-16 08:00:00', 1, 3001, 7.250);
