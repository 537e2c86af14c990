-- Orders for the order search and the order confirmation. 10501 (approved, customer Forjaria
-- Alfa, delivered to its Campinas branch) has an item by pieces with two lengths, an item with
-- two deliveries (one served, one pending) and a cancelled item without deliveries; 10502
-- (approved) is for Estamparia Gama, which has no commercial phone, with a pending and a served
-- item; 10503 is not finalised.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, EMail, DDD_Fax, Telefone_Fax, Nome_Contato2, Telefone_Contato1, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (10501, 1, 'Estamparia Gama', 'Estamparia Gama Ltda', '22333444000262', 'J', '635111222113', 'Rua das Prensas', 77,
        'Jardim Industrial', '09720000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'compras@gama.example', '11', '43330099', 'Ana',
        '87654321', 'N', 'N', 'N', 'nfe@gama.example', '11', '30388537');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (10501, 1);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       Data_Aprovacao_Gerencia, ID_Resp_Aprovacao_Credito, Data_Aprovacao_Credito, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (10501, 1, 1, 2, 1, 1, '2026-01-05 10:00:00', 1, 6501, 1, 1, 'OC-10501', 'Confirmar com o cliente', 9, 8,
        '2026-01-06 08:00:00', 2, '2026-01-06 10:00:00', 7, '2026-01-06 11:00:00', 0.50, 1, 'N', 1),
       (10502, 1, 10501, 10501, 1, 1, '2026-01-12 15:30:00', 1, 6501, 1, 1, 'GAMA-88', 'Conforme pedido de compra do cliente', 9, 8, '2026-01-13 08:00:00', 2,
        '2026-01-13 09:00:00', 7, '2026-01-13 10:00:00', 0, 1, 'N', 1),
       (10503, 1, 10501, 10501, 1, 1, '2026-02-02 09:00:00', 1, 6501, 1, 1, 'GAMA-91', 'Conforme pedido de compra do cliente', 1, 8, NULL, NULL, NULL, 7, NULL, 0,
        1, 'N', 1);

-- The destination of the orders of Estamparia Gama.
INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 10501, 1, '2024-01-15 10:00:00', 1, 'S');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Codigo_Material_no_Cliente, Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV,
                            Valor_Total_PV, Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV,
                            Reducao_ICMS_Item_PV, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV,
                            Espessura_Maximo_PV, Espessura_Minimo_PV, Largura_Maximo_PV, Largura_Minimo_PV, Comprimento_Maximo_PV,
                            Comprimento_Minimo_PV)
VALUES (10501, 1, 1, 2, 'CHAPA GROSSA 6,30 x 1500 x 3000', 'ALFA-CH-630', 20.000, 'PCS', 690.5, 13810.00, 0, 5, 18, 0, 1, 'S',
        20, 0.30, NULL, 5.00, 0, 10.00, 5.00),
       (10501, 2, 1, 1, 'BOBINA LAMINADA A FRIO 1,20 x 1200', 'ALFA-BF-120', 10.000, 'TON', 4850, 48500.00, 5.000, 10, 18, 0, 1,
        'N', NULL, 0.08, 0.08, 2.00, NULL, NULL, NULL),
       (10501, 3, 1, 4, 'BLANK 2,00 x 300 x 400', NULL, 0.800, 'TON', 5100, 4080.00, 0, 5, 18, 0, 2, 'N', NULL, NULL, NULL, NULL,
        NULL, NULL, NULL),
       (10502, 1, 1, 7, 'DISCO 3,00 x 500', 'X1', 2.500, 'TON', 5500, 13750.00, 0, 10, 18, 0, 1, 'N', NULL, 0.15, 0.15, NULL,
        NULL, NULL, NULL),
       (10502, 2, 1, 1, 'TIRA 1,50 x 85', 'X2', 1.200, 'TON', 4800, 5760.00, 1.200, 10, 18, 0, 3, 'N', NULL, NULL, NULL, NULL,
        NULL, NULL, NULL),
       (10503, 1, 1, 1, 'TIRA 2,00 x 100', 'X1', 3.000, 'TON', 4700, 14100.00, 0, 10, 18, 0, 1, 'N', NULL, NULL, NULL, NULL,
        NULL, NULL, NULL);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, ID_Status_PV_Item_Entrega)
VALUES (10501, 1, '2026-02-10 00:00:00', 20.000, 0, 1),
       (10501, 2, '2026-01-20 00:00:00', 5.000, 5.000, 1),
       (10501, 2, '2026-02-20 00:00:00', 5.000, 0, 1),
       (10502, 1, '2026-02-05 00:00:00', 2.500, 0, 1),
       (10502, 2, '2026-01-30 00:00:00', 1.200, 1.200, 1),
       (10503, 1, '2026-03-02 00:00:00', 3.000, 0, 1);

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Comprimento_Pedido_Item,
                                        Cod_Mat_Clien_Ped_Item_Compr, Qtde_Pedido_Item_Compr, Qtde_Atendida_Item_Compr)
VALUES (10501, 1, '2026-02-10 00:00:00', 3000, 'ALFA-CH-630-3', 12.000, 0),
       (10501, 1, '2026-02-10 00:00:00', 6000, 'ALFA-CH-630-6', 8.000, 0);
