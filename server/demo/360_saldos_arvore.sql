-- The stock balance tree of the demo: the demo user may print and export the stock list and
-- tick lots in the tree (behaviour 104), and a lot with a seven-digit number sits beside the
-- lots of 300_saldos_estoque.sql in warehouse 1, so that picking it shows the number whole.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (104, 'Imprimir Lista de Estoque', 'Imprimir e exportar a lista de estoque e marcar lotes na consulta de saldos');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 104, 'S');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'B', 1234567, 4, 'B1234567 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-99001', NULL,
        '2024-04-02 08:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'B', 1234567, 1, 3001, 14.020);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (3601, 1, 'B', 1234567, '2024-04-02 08:00:00');
