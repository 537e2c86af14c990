-- Stock balances of the demo (products of 310_produtos.sql): the owners of material, among
-- them each company's own record (matched by its CNPJ), about ten lot balances of company 1
-- in warehouses 1, 3, 6, 7 and 10 (one of them a customer's, one with two piece lengths, one
-- reserved for a sales order, one awaiting a quality inspection) and a lot of company 2.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado,
                         DDD_Comercial, Telefone_Comercial, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (3001, 1, 'Vandrelux', 'Vandrelux Aços Planos Ltda', '12345678000195', 'J', 'Avenida do Aço', 1500, 'Distrito Industrial', '09832000', 55, 35, 3548708, 1, '11', '43901500', 'N', 'N', 'N', 'nfe@vandrelux.example'),
       (3002, 1, 'Metalúrgica Alfa', 'Metalúrgica Alfa Ltda', '22333444000181', 'J', 'Rua dos Ferreiros', 320, 'Jardim Industrial', '09720000', 55, 35, 3548708, 1, '11', '30111074', 'N', 'N', 'N', 'nfe@metalurgicaalfa.example'),
       (3003, 1, 'Usiminas', 'Usinas Siderúrgicas de Minas Gerais SA', '60894730000105', 'J', 'Avenida Pedro Linhares Gomes', 5431, 'Usiminas', '32210000', 55, 31, 3118601, 1, '31', '30111111', 'N', 'N', 'N', 'nfe@usiminas.example'),
       (3004, 2, 'Vandrelux Sul', 'Vandrelux Aços Planos Ltda - Filial Sul', '12345678000276', 'J', 'Rodovia BR-116', 8800, 'Distrito Industrial', '09832000', 55, 35, 3548708, 4, '11', '30111148', 'N', 'N', 'N', 'nfe@vandreluxsul.example');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Observacao_Lote, Data_Entrada_Lote, Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote)
VALUES (1, 'A', 1001, 4, 'A001001 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-88121', NULL, '2024-01-10 08:00:00', NULL, NULL),
       (1, 'A', 1002, 4, 'A001002 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, 'US-88122', NULL, '2024-01-10 08:00:00', NULL, NULL),
       (1, 'A', 1003, 1, 'A001003 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-90210', 'Borda batida', '2024-02-05 09:30:00', NULL, NULL),
       (1, 'A', 1004, 1, 'A001004 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-90211', NULL, '2024-02-05 09:30:00', NULL, NULL),
       (1, 'A', 1005, 1, 'A001005 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-90212', NULL, '2024-02-20 10:00:00', NULL, NULL),
       (1, 'A', 1006, 4, 'A001006 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3002, 1.5, 1200, 0, NULL, 'Material do cliente', '2024-03-01 14:00:00', NULL, NULL),
       (1, 'A', 1007, 1, 'A001007 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3001, 1.5, 1200, 3000, 'US-90300', NULL, '2024-03-12 11:00:00', NULL, NULL),
       (1, 'S', 1, 7, 'S000001 SUCATA DE TERCEIROS MISTA', NULL, 3001, 0, 0, 0, NULL, NULL, '2024-03-15 16:00:00', 'A', 1001),
       (1, 'I', 1, 9, 'I000001 DISCO DE CORTE 7 POLEGADAS', NULL, 3001, 0, 0, 0, NULL, NULL, '2024-01-02 08:00:00', NULL, NULL),
       (1, 'A', 1008, 4, 'A001008 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3002, 1.5, 1200, 0, NULL, NULL, '2024-03-20 08:00:00', NULL, NULL),
       (2, 'B', 501, 11, 'B000501 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3003, 3004, 1.5, 1200, 3000, 'US-77001', NULL, '2024-02-01 08:00:00', NULL, NULL);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 1001, 1, 3001, 12.450), (1, 'A', 1002, 1, 3001, 11.980), (1, 'A', 1003, 3, 3001, 4.250),
       (1, 'A', 1004, 3, 3001, 4.310), (1, 'A', 1005, 3, 3001, 2.100), (1, 'A', 1006, 10, 3002, 9.870),
       (1, 'A', 1007, 6, 3001, 1.500), (1, 'S', 1, 3, 3001, 0.850), (1, 'I', 1, 7, 3001, 120),
       (1, 'A', 1008, 10, 3002, 10.120), (2, 'B', 501, 1, 3004, 13.000);

INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento,
                                 Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr)
VALUES (1, 'A', 1003, 3, 3001, 3000, 2.800, 'TON'), (1, 'A', 1003, 3, 3001, 2500, 1.450, 'TON');

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (3001, 1, 'A', 1001, '2024-01-10 08:00:00'), (3002, 1, 'A', 1002, '2024-01-10 08:00:00'),
       (3003, 1, 'A', 1003, '2024-02-05 09:30:00'), (3004, 1, 'A', 1004, '2024-02-05 09:30:00'),
       (3005, 1, 'A', 1005, '2024-02-20 10:00:00'), (3006, 1, 'A', 1006, '2024-03-01 14:00:00'),
       (3007, 1, 'A', 1007, '2024-03-12 11:00:00'), (3008, 1, 'S', 1, '2024-03-15 16:00:00'),
       (3009, 1, 'I', 1, '2024-01-02 08:00:00'), (3010, 1, 'A', 1008, '2024-03-20 08:00:00'),
       (3011, 2, 'B', 501, '2024-02-01 08:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                            Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV,
                                            Reserva_Ativa, Reserva_Confirm)
VALUES (1, 1, 1, '2024-04-15 00:00:00', 'A', 1004, 3, 3001, 4.310, 'S', 'S');

