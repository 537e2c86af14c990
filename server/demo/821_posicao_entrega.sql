-- Delivery position of the head office. Laminação Sigma (with an e-mail address) has the
-- approved order 16800: item 1 (delivery of 20/01/2027) is ready in two confirmed reservations
-- of lots A016800 and A016801; item 2 asks three lengths; item 3 lies in separation order 16800
-- (status 2). Metalúrgica Alfa (3002, without address) has the approved order 16801, whose item
-- 1 is planned on the external cut of production order 12301 ("CORTE EXTERNO", shown "C.E.").
-- The representative user is entity 2 (Carlos Menezes's orders). The demo user prints the
-- position (behaviour 44).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (44, 'Imprimir Posição de Entrega', 'Imprimir a posição de entrega de pedidos de venda');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 44, 'S');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, EMail, DDD_Comercial,
                         Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (16800, 1, 'Laminação Sigma', 'Laminação Sigma Ltda', '16800168000111', 'J', 'compras@laminacaosigma.example', '11',
        '43116800', 'Rua dos Laminadores', 168, 'Distrito Industrial', '09832000', 55, 35, 3548708, 'N', 1, 'N', 'N', 'N', 'nfe@laminacaosigma.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (16800, 1);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia,
                       ID_Resp_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra)
VALUES (16800, 1, 16800, 16800, 1, 1, '2026-12-10 09:00:00', 1, 6501, 1, 1, 'OC-16800', 'Chapas para a linha de prensas', 9, 8, 7,
        0.50, 1, 'N', 1),
       (16801, 1, 3002, 3002, 2, 1, '2026-12-11 10:00:00', 1, 6501, 1, 1, NULL, 'Tiras decapadas', 9, 8, 7, 0, 1, 'N', 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV, Codigo_Material_no_Cliente)
VALUES (16800, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 8.000, 'TON', 5200.00, 41600.00, 0, 5, 18, 0, 1, 'N', 20,
        'SIG-1508'),
       (16800, 2, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 CORTADA', 3.000, 'TON', 5400.00, 16200.00, 0, 5, 18, 0, 1, 'N', NULL, NULL),
       (16800, 3, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 4.000, 'TON', 5200.00, 20800.00, 0, 5, 18, 0, 1, 'N', NULL,
        'SIG-1508'),
       (16801, 1, 1, 4, 'TIRAS DECAPADAS 1,50 X 600', 3.000, 'TON', 6100.00, 18300.00, 0, 5, 18, 0, 1, 'N', NULL, NULL);

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final,
                                    ID_Status_PV_Item_Entrega, Situacao_PV_Item_Entrega, Data_Para_Entrega)
VALUES (16800, 1, '2027-01-20 00:00:00', 8.000, 0, 'S', 'N', 1, NULL, '2027-01-18 00:00:00'),
       (16800, 2, '2027-01-25 00:00:00', 3.000, 0, 'S', 'N', 1, 'Aguardando corte', NULL),
       (16800, 3, '2027-02-05 00:00:00', 4.000, 0, 'S', 'N', 1, NULL, NULL),
       (16801, 1, '2027-01-22 00:00:00', 3.000, 0, 'S', 'N', 1, NULL, NULL);

INSERT INTO VD_Pedido_Item_Comprimento (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, ID_Empresa,
                                        Comprimento_Pedido_Item, Qtde_Pedido_Item_Compr, Codigo_Unidade, Qtde_Atendida_Item_Compr,
                                        Cod_Mat_Clien_Ped_Item_Compr)
VALUES (16800, 2, '2027-01-25 00:00:00', 1, 2000.00, 1.000, 'TON', 0, 'SIG-1520'),
       (16800, 2, '2027-01-25 00:00:00', 1, 2500.00, 1.000, 'TON', 0, 'SIG-1525'),
       (16800, 2, '2027-01-25 00:00:00', 1, 3000.00, 1.000, 'TON', 0, 'SIG-1530');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Numero_Lote_Fornecedor, Data_Entrada_Lote, ID_Origem_Compra)
VALUES (1, 'A', 16800, 1, 'A016800 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3, 3001, 1.5, 1200, 3000, 'UN-16800',
        '2026-12-12 09:00:00', 1),
       (1, 'A', 16801, 1, 'A016801 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3, 3001, 1.5, 1200, 3000, 'UN-16801',
        '2026-12-12 09:00:00', 1),
       (1, 'A', 16802, 1, 'A016802 CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 3, 3001, 1.5, 1200, 3000, 'UN-16802',
        '2026-12-12 09:00:00', 1);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 16800, 6, 3001, 5.000), (1, 'A', 16801, 6, 3001, 3.000), (1, 'A', 16802, 1, 3001, 4.000);

INSERT INTO CE_Movimento_Lote (ID_Movimento_Lote, ID_Empresa, Serie_Lote, ID_Lote, Data_Movto_Lote)
VALUES (16800, 1, 'A', 16800, '2026-12-12 09:00:00'), (16801, 1, 'A', 16801, '2026-12-12 09:00:00'),
       (16802, 1, 'A', 16802, '2026-12-12 09:00:00');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva, Data_Desativacao_Reserva,
                                            ID_Resp_Desativacao_Reserva)
VALUES (1, 16800, 1, '2027-01-20 00:00:00', 'A', 16800, 6, 3001, 5.000, 'S', 'S', '2026-12-14 10:00:00', 1, NULL, NULL),
       (1, 16800, 1, '2027-01-20 00:00:00', 'A', 16801, 6, 3001, 3.000, 'S', 'S', '2026-12-14 10:05:00', 1, NULL, NULL);

INSERT INTO PR_Ordem_Separacao (ID_Ordem_Separacao, ID_Empresa, ID_Pedido_Venda, ID_Status_Ordem_Separacao, Data_Inclusao_OS)
VALUES (16800, 1, 16800, 2, '2026-12-15 08:00:00');

INSERT INTO PR_Ordem_Separacao_Item (ID_Ordem_Separacao, ID_Ordem_Separacao_Item, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                     Data_Entrega_Item_PV, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, ID_Status_OS_Item,
                                     Quantidade_Solicitada)
VALUES (16800, 1, 1, 16800, 3, '2027-02-05 00:00:00', 'A', 16802, 1, 3001, 1, 4.000);

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao,
                                                 ID_Ordem_Producao_Processo, ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino,
                                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV,
                                                 Qtde_OP_Proc_Item_Destino, ID_Tipo_Processo, Descricao_Destino)
VALUES (16800, 1, 12301, 2, 1, 1, 16801, 1, '2027-01-22 00:00:00', 3.000, 12303, 'Pedido de Venda 16801/01');
