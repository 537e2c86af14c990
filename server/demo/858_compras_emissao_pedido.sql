-- Purchase orders to emit: Usina Norte (with e-mail) has order 17700, settled, whose coil came in
-- two lots with receipt 17700; lot A017700 brought the 1,250 t of order 16503 that receipt 16501
-- records, so the search shows 1,750 t of it still to come; the two lots came in through
-- receipts whose material was used since (no balance). Marcos Pereira, a person (CPF) without
-- e-mail, is the supplier of service order 17701 (approved), done at the company itself.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, EMail,
                         DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (17700, 1, 'Marcos Pereira', 'Marcos Pereira Manutenção Industrial', '28461739078', 'F', NULL, NULL, '11', '43327788',
        'Rua Jurubatuba', 512, 'Centro', '09725000', 55, 35, 3548708, 'N', 2, 'N', 'N', 'N', 'nfe@marcospereira.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (17700, 4);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Transportadora, ID_Condicao_Pagamento, ID_Status_Pedido_Compra,
                       ID_Responsavel_Aquisicao, Data_Aprovacao_Aquisicao, Perc_Despesa_Financeira, ID_Tipo_Transporte,
                       ID_Origem_Compra, CO_Pedido_Observacao, Valor_Total_ICMS, Valor_Total_IPI, Valor_Total_Desconto,
                       Valor_Total_Acrescimo, Valor_Total_Pedido_Compra)
VALUES (17700, 1, 1, 3, 3001, '2025-01-13 09:00:00', 1, 1, 2, 5, 2, '2025-01-14 10:30:00', 0, 1, 2,
        'Entregar com certificado de qualidade.', 1692.00, 940.00, 0, 0, 10340.00),
       (17701, 1, 6, 17700, 3001, '2025-03-14 08:00:00', 1, NULL, 2, 3, 2, '2025-03-14 16:00:00', 0, 1, 1,
        'Serviço no pátio, das 7h às 17h.', 0, 0, 0, 0, 3500.00);

INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Empresa, ID_Produto, Codigo_Unidade, Quantidade_Pedido,
                            Preco_Pedido, Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Descr_Compl_Item_PedCompra, Reducao_ICMS_CO_Pedido,
                            Qtde_Recebida_Pedido, Valor_Recebido_Pedido, ID_Despesa, ID_Centro_Custo, Efetuar_Reserva_Automatica,
                            Nr_Pedido_no_Fornecedor)
VALUES (17700, 1, 1, 4, 'TON', 2.000, 4700.00, '2025-01-31 00:00:00', 10, 18, 0, 0, 2, NULL, 0, 2.000, 9400.00, NULL, 201, 'N',
        'UN-2025-007'),
       (17701, 1, 1, NULL, 'UN', 1.000, 3500.00, '2025-03-21 00:00:00', 0, 0, 0, 0, 1, 'Manutenção do redutor da ponte rolante', 0, 0, 0, 1,
        101, 'N', 'MP-031');

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb)
VALUES (17700, 1, 3, 3, '1', 87410, '2025-01-27 00:00:00', '2025-01-28 09:40:00', 2, 10340.00);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Pedido_Compra, ID_Pedido_Compra_Item,
                                 Quantidade_Recebida)
VALUES (17700, 1, 4, 17700, 1, 2.000);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, Espessura_Lote, Largura_Lote,
                     Comprimento_Lote, Quantidade_Lote, ID_Pedido_Compra, ID_Pedido_Compra_Item, Data_Entrada_Lote)
VALUES (1, 'A', 17700, 4, 'A017700 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, 1.250, 16503, 1, '2025-02-21 10:15:00'),
       (1, 'A', 17701, 4, 'A017701 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, 1.150, 17700, 1, '2025-01-28 09:40:00'),
       (1, 'A', 17702, 4, 'A017702 BOBINA SAE 1008 1,50 X 1200,00', 3001, 1.50, 1200, 0, 0.850, 17700, 1, '2025-01-28 09:40:00');

-- Requisitions still pending for quotations: Bruno Lima's approved requisition 17700 asks for
-- 12 packs of paper, 5 of them already in quotation 17701 (waiting for approval), and for 4
-- cutting discs that only quotation 17700 took, which Ana Souza reproved, so all 4 are pending.
-- Carla Dias, the purchasing officer, sees every buyer's quotations (behaviour 138).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (138, 'Ver Todas as Cotações', 'Procurar as cotações de compra de todos os compradores da empresa');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES (1, 4, 138, 'S');

INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, Data_Inclusao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao,
                           ID_Status_Requisicao, Data_Aprovacao_Requisicao, Descricao_Geral_Requisicao)
VALUES (17700, 1, '2025-03-12 09:00:00', 3, 2, 3, '2025-03-12 15:30:00', 'Papel e discos da manutenção');

INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo, ID_Produto, Prazo_Requisicao_Item,
                                Quantidade_Necessaria, Observacao_Aplicacao_Item, Descricao_Requisicao_Item, ID_Status_Requisicao_Item)
VALUES (17700, 1, 1, 202, 8, '2025-03-27 00:00:00', 12.000, 'Ordens de serviço da manutenção', NULL, 1),
       (17700, 2, 1, 201, 9, '2025-03-26 00:00:00', 4.000, 'Esmerilhadeiras da manutenção', NULL, 1);

INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, Data_Inclusao_Cotacao, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao,
                        Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao)
VALUES (17700, 1, '2025-03-13 08:00:00', 4, 'Discos de corte da manutenção', 5, '2025-03-14 11:00:00', 2),
       (17701, 1, '2025-03-13 08:30:00', 4, 'Papel da manutenção', 2, NULL, 2);

INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             Data_Inclusao_Cotacao_Item, ID_Status_Cotacao_Item)
VALUES (17700, 1, 1, 9, NULL, 4.000, '2025-03-13 08:05:00', 1),
       (17701, 1, 1, 8, NULL, 5.000, '2025-03-13 08:35:00', 1);

INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Cotacao_Item_Aprovado)
VALUES (17700, 1, 7, 1, 'N'), (17701, 1, 7, 1, 'N');

INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao)
VALUES (1, 17700, 1, 17700, 2, 4.000), (1, 17701, 1, 17700, 1, 5.000);
