-- The stock list of the balance tree: in warehouse 1 of company 1 a coil and two sheets with
-- observations (two product types, so the printed list shows two groups), one of the sheets
-- held for a third party whose name has 25 characters (printed and exported cut to 20), the
-- other partly reserved for a sales order.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (5801, 1, 'Distribuidora Ferros', 'Distribuidora Ferros Ltda', '58010000000152', 'J', 'Avenida Industrial', 100, 'Distrito Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@distribuidoraferros.example', '11', '30214637');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote)
VALUES (1, 'A', 5801, 4, 'A005801 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-58001',
        'Bobina com oxidação leve na borda externa', '2024-05-06 08:00:00'),
       (1, 'A', 5802, 1, 'A005802 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 5801, 1.5, 1200, 3000, 'US-58002',
        'Material de terceiro para industrialização', '2024-05-07 09:00:00'),
       (1, 'A', 5803, 1, 'A005803 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-58003',
        'Separar para o pedido 1', '2024-05-08 10:00:00');

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote, ID_Localizacao)
VALUES (1, 'A', 5801, 1, 3001, 8.750, 3), (1, 'A', 5802, 1, 5801, 3.200, 1), (1, 'A', 5803, 1, 3001, 4.000, 2);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (5801, 1, 'A', 5801, '2024-05-06 08:00:00'), (5802, 1, 'A', 5802, '2024-05-07 09:00:00'),
       (5803, 1, 'A', 5803, '2024-05-08 10:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                            Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV,
                                            Reserva_Ativa, Reserva_Confirm)
VALUES (1, 1, 1, '2024-05-20 00:00:00', 'A', 5803, 1, 3001, 1.500, 'S', 'S');
