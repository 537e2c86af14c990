-- The extract file for E-Log Fiat: a customer whose CNPJ begins 16701716 owns a coil (A005651)
-- the company cut into two sheet lots billed back to it, one by the piece, and a scrap lot of
-- the same coil billed to it as well. The invoices are dated from the demo's day
-- (Extrato_Elog_Fiat_Demo.cpp), so the current month's extract lists them.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (5651, 1, 'Montadora Betim', 'Montadora de Veículos Betim S.A.', '16701716000156', 'J', 'Avenida Industrial', 100, 'Distrito Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@montadorabetim.example', '11', '30209087');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Numero_Lote_Fornecedor,
                     Nota_Fiscal_Recebimento, Espessura_Lote, Largura_Lote, Comprimento_Lote, Primeiro_Lote_Pai_Serie_Lote,
                     Primeiro_Lote_Pai_ID_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 5651, 17001, 'BOBINA SAE 1008 1,50 X 1250,00 - AÇO DA MONTADORA', 5651, 'FT88123', 45123, 1.5, 1250, 0, NULL, NULL,
        '2026-10-01 08:00:00'),
       (1, 'A', 5652, 17002, 'CHAPA SAE 1008 1,50 X 1250,00 X 3000,00', 5651, NULL, NULL, 1.5, 1250, 3000, 'A', 5651, '2026-10-05 10:00:00'),
       (1, 'A', 5653, 17003, 'CHAPA SAE 1008 1,50 X 1250,00 X 2000,00', 5651, NULL, NULL, 1.5, 1250, 2000, 'A', 5651, '2026-10-05 10:00:00'),
       (1, 'A', 5654, 7, 'SUCATA DA BOBINA A005651', 5651, NULL, NULL, 0, 0, 0, 'A', 5651, '2026-10-05 10:00:00');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, Observacoes_PV) VALUES (5651, 1, 5651, 'Conforme pedido de compra do cliente');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente)
VALUES (5651, 1, 1, '52031447'), (5651, 2, 7, '90000001');

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Produto_Item_Fat, Serie_Lote_Item_Fat,
                                 ID_Lote_Item_Fat, Quantidade_Item_Fat, Qtde_Pecas_Item_Fat, ID_Pedido_Venda, ID_Pedido_Venda_Item)
VALUES (1, 5651, 1, 1, 1, 'A', 5652, 2.500, 12, 5651, 1), (1, 5651, 2, 1, 1, 'A', 5653, 1.750, 0, 5651, 1),
       (1, 5652, 1, 1, 7, 'A', 5654, 0.350, 0, 5651, 2);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Tipo_Documento,
                               Serie_Doc_Movto_Lote, Num_Doc_Movto_Lote, Qtde_Movto_Lote)
VALUES (5651, 1, 'A', 5654, '2026-10-05 10:00:00', 1, '1', 5652, 0.350);
