-- The detailed and raw-material views of material held for a third party: the customer
-- Autopeças Contagem owns coil A005751 (raw-material code MP-A12345 of Usina Ipatinga) and three
-- lots cut from it, all in the third parties' warehouse. A005752 is scrap and the parent of an
-- open process; A005753 is reserved for an order item whose customer code contains "SUCATA";
-- A005754 is reserved for a finished part. The approved technical sheet names the raw material.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (5751, 1, 'Autopeças Contagem', 'Autopeças Contagem Ltda', '27182818000129', 'J', 'Avenida Industrial', 100, 'Distrito Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@autopecascontagem.example', '11', '30212787'),
       (5752, 1, 'Usina Ipatinga', 'Usina Siderúrgica de Ipatinga S.A.', '31415926000171', 'J', 'Avenida Industrial', 100, 'Distrito Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'nfe@usinaipatinga.example', '11', '30212824');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor,
                     Numero_Lote_Fornecedor, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, Volume_da_Usina_Mat_Terceiros,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Data_Entrada_Lote, Espessura_Lote, Largura_Lote, Comprimento_Lote, ID_Operacao_Entrada)
VALUES (1, 'A', 5751, 4, 'BOBINA SAE 1010 2,00 X 1200,00 - AÇO DE AUTOPEÇAS CONTAGEM', 5751, 5752, 'MP-A12345', 88001,
        '2026-09-01 00:00:00', 'V-778', 'A', 5751, '2026-09-03 08:00:00', 1.5, 1200, NULL, 3504),
       (1, 'A', 5752, 7, 'SUCATA DE BORDA DA BOBINA A005751', 5751, NULL, NULL, NULL, NULL, NULL, 'A', 5751, '2026-09-10 10:00:00', NULL, NULL, NULL, NULL),
       (1, 'A', 5753, 1, 'CHAPA SAE 1010 2,00 X 1200,00 X 2500,00', 5751, NULL, NULL, NULL, NULL, NULL, 'A', 5751,
        '2026-09-10 10:00:00', 1.5, 1200, 3000, NULL),
       (1, 'A', 5754, 1, 'BLANK SAE 1010 2,00 X 300,00 X 450,00', 5751, NULL, NULL, NULL, NULL, NULL, 'A', 5751,
        '2026-09-10 10:00:00', 1.5, 1200, 3000, NULL);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Localizacao, Saldo_Atual_Lote)
VALUES (1, 'A', 5751, 3, 3001, 3701, 12.500), (1, 'A', 5752, 3, 3001, NULL, 5.000), (1, 'A', 5753, 3, 3001, 3702, 3.000),
       (1, 'A', 5754, 3, 3001, NULL, 2.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote, ID_Almoxarifado, ID_Terceiro,
                               Qtde_Movto_Lote)
VALUES (5751, 1, 'A', 5751, '2026-09-03 08:00:00', 3, 3001, 22.500), (5752, 1, 'A', 5752, '2026-09-10 10:00:00', 3, 3001, 5.000),
       (5753, 1, 'A', 5753, '2026-09-10 10:00:00', 3, 3001, 3.000), (5754, 1, 'A', 5754, '2026-09-10 10:00:00', 3, 3001, 2.000);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Terceiro, Nota_Fiscal_Receb, Data_Emissao_NF_Receb, ID_Status_Recebimento,
                            Data_Chegada_NF_Receb)
VALUES (5751, 1, 5752, 88001, '2026-09-01 00:00:00', 2, '2026-09-03 07:30:00');

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, ID_Produto)
VALUES (5751, 1, 'A', 5751, 4);

INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero)
VALUES (5751, 1, 4471, 4471);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Status_Processo, Serie_Lote_Pai, ID_Lote_Pai,
                                        ID_Almoxarifado_Pai, ID_Terceiro_Pai)
VALUES (5751, 1, 1, 'A', 5752, 3, 3001);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Status_Pedido_Venda, Observacoes_PV) VALUES (5751, 1, 5751, 9, 'Conforme pedido de compra do cliente');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Produto, Codigo_Material_no_Cliente, ID_Status_Pedido_Item)
VALUES (5751, 1, 1, 'SUCATA-RET-01', 1), (5751, 2, 1, '52031999', 1);

-- The deliveries the lots are reserved and released for.
INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (5751, 1, '2026-12-20 00:00:00', 3.000, 0, 1), (5751, 2, '2026-12-20 00:00:00', 2.000, 0, 1);

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                            Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm)
VALUES (1, 5751, 1, '2026-12-20 00:00:00', 'A', 5753, 3, 3001, 3.000, 'S', 'S'),
       (1, 5751, 2, '2026-12-20 00:00:00', 'A', 5754, 3, 3001, 2.000, 'S', 'S');

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Data_Inclusao, ID_Resp_Inclusao, Quantidade_Bruta_Liberada, ID_Entrada_Saida)
VALUES (5751, 1, 5751, 1, '2026-12-20 00:00:00', 'A', 5753, 3, 3001, 1, 3.000, '2026-12-15 08:00:00', 1, 3.030, 5601), (5752, 1, 5751, 2, '2026-12-20 00:00:00', 'A', 5754, 3, 3001, 1, 2.000, '2026-12-15 08:05:00', 1, 2.020, 5601);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, ID_Status_FT_ClienteProduto,
                                          Cod_Materia_Prima_Cliente, ID_Materia_Prima_Cliente, Descricao_Material_FT, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Peso_Maximo_Palete_FT)
VALUES (1, 5751, 1, '52031999', 4, 'MP-A12345', 4, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 1.5, 1200, 3000, 0, 0, 0, 0, 1, 0.05, 0.05, 1, 1, 5, 5, 9701, 2);
