-- A quotation for the competition map: Carla Dias (4), the non-productive purchasing officer,
-- finalised 17601 for the maintenance workshop and it waits for the demo user's approval. Three
-- suppliers answered: Papelaria Beta and Ferragens Delta tie on the lowest price of the cutting
-- discs, Metalúrgica Alfa quoted the gloves at 0 (a free sample lot, so nobody's glove price is
-- the lowest above 0), and the A4 paper was cancelled after the prices came in. The discs serve
-- Bruno Lima's requisition 17601 (due 28/03) and Diego Ávila's 17602 (due 24/03, the earliest);
-- the gloves Bruno Lima's (due 04/04).
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, EMail,
                         DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio,
                         Cliente_de_Programacao, ID_Segmento_Mercado, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE)
VALUES (17600, 1, 'Ferragens Delta', 'Ferragens e Ferramentas Delta Ltda', '58270314000194', 'J', NULL, 'vendas@ferragensdelta.example',
        '11', '43561200', 'Avenida Industrial', 1480, 'Rudge Ramos', '09610000', 55, 35, 3548708, 'N', 2, 'N', 'N', 'N', 'nfe@ferragensdelta.example');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (17600, 4);

INSERT INTO CO_Requisicao (ID_Requisicao, ID_Empresa, Data_Inclusao, ID_Resp_Requisicao, ID_Resp_Aprovacao_Requisicao,
                           ID_Status_Requisicao, Data_Aprovacao_Requisicao, Descricao_Geral_Requisicao)
VALUES (17601, 1, '2025-03-14 08:00:00', 3, 2, 3, '2025-03-14 11:00:00', 'Discos e luvas da oficina de manutenção'),
       (17602, 1, '2025-03-14 09:30:00', 5, 2, 3, '2025-03-14 11:05:00', 'Discos de corte do slitter');

INSERT INTO CO_Requisicao_Item (ID_Requisicao, ID_Requisicao_Item, ID_Empresa, ID_Centro_Custo, ID_Produto, Prazo_Requisicao_Item,
                                Quantidade_Necessaria, Observacao_Aplicacao_Item, Descricao_Requisicao_Item, ID_Status_Requisicao_Item)
VALUES (17601, 1, 1, 202, 9, '2025-03-28 00:00:00', 40.000, 'Esmerilhadeiras da oficina', NULL, 1),
       (17601, 2, 1, 202, 6101, '2025-04-04 00:00:00', 40.000, 'Soldagem e corte na oficina', NULL, 1),
       (17602, 1, 1, 201, 9, '2025-03-24 00:00:00', 20.000, 'Rebarbação no slitter', NULL, 1);

INSERT INTO CO_Cotacao (ID_Cotacao, ID_Empresa, Data_Inclusao_Cotacao, ID_Resp_Inclusao, Descricao_Geral_Cotacao, ID_Status_Cotacao,
                        Data_Aprovacao_Cotacao, ID_Resp_Aprovacao_Cotacao)
VALUES (17601, 1, '2025-03-17 08:30:00', 4, 'Materiais da oficina de manutenção', 2, NULL, 1);

INSERT INTO CO_Cotacao_Item (ID_Cotacao, ID_Cotacao_Item, ID_Empresa, ID_Produto, Descricao_Cotacao_Item, Quantidade_Cotacao_Item,
                             Data_Inclusao_Cotacao_Item, ID_Status_Cotacao_Item)
VALUES (17601, 1, 1, 9, NULL, 60.000, '2025-03-17 08:35:00', 1),
       (17601, 2, 1, 6101, NULL, 40.000, '2025-03-17 08:36:00', 1),
       (17601, 3, 1, 8, NULL, 20.000, '2025-03-17 08:37:00', 2);

INSERT INTO CO_Cotacao_Item_Terceiro (ID_Cotacao, ID_Cotacao_Item, ID_Terceiro, ID_Empresa, Data_Cotacao, Preco_Unitario_Cotacao,
                                      Aliquota_IPI_Cotacao, Aliquota_ICMS_Cotacao, ID_Condicao_Pagamento, Prazo_de_Entrega,
                                      Cotacao_Item_Aprovado, Reducao_ICMS_Cotacao, Data_Aprovacao_Item)
VALUES (17601, 1, 7, 1, '2025-03-18 00:00:00', 11.90, 5, 18, 2, '2025-03-26 00:00:00', 'N', 0, NULL),
       (17601, 2, 7, 1, '2025-03-18 00:00:00', 9.50, 0, 18, 2, '2025-03-26 00:00:00', 'N', 0, NULL),
       (17601, 3, 7, 1, '2025-03-18 00:00:00', 24.90, 0, 18, 2, '2025-03-26 00:00:00', 'N', 0, NULL),
       (17601, 1, 3002, 1, '2025-03-18 00:00:00', 12.40, 5, 18, 3, '2025-03-31 00:00:00', 'N', 0, NULL),
       (17601, 2, 3002, 1, '2025-03-18 00:00:00', 0.00, 0, 18, 3, '2025-03-31 00:00:00', 'N', 0, NULL),
       (17601, 3, 3002, 1, '2025-03-18 00:00:00', 26.00, 0, 18, 3, '2025-03-31 00:00:00', 'N', 0, NULL),
       (17601, 1, 17600, 1, '2025-03-19 00:00:00', 11.90, 5, 18, 1, '2025-03-25 00:00:00', 'N', 0, NULL),
       (17601, 2, 17600, 1, '2025-03-19 00:00:00', 8.90, 0, 18, 1, '2025-03-27 00:00:00', 'N', 0, NULL),
       (17601, 3, 17600, 1, '2025-03-19 00:00:00', 25.50, 0, 18, 1, '2025-03-27 00:00:00', 'N', 0, NULL);

INSERT INTO CO_Cotacao_Requisicao (ID_Empresa, ID_Cotacao, ID_Cotacao_Item, ID_Requisicao, ID_Requisicao_Item, Qtde_Cotacao_Requisicao)
VALUES (1, 17601, 1, 17601, 1, 40.000), (1, 17601, 1, 17602, 1, 20.000), (1, 17601, 2, 17601, 2, 40.000);
