-- Purchase contracts: the contract and receipt statuses, the behaviours that cancel contracts
-- (17) and search everybody's (63), held by the demo user; Ana Souza's contract with Papelaria
-- Beta waiting for the demo user's approval, with two products and a service, the gloves' price
-- changed twice (their history), Ana correcting items' cost centres and expenses (117); and
-- Usiminas' active contract of Carla Dias, approved by Ana, whose scheduled receipt waits for the
-- demo user's approval.
INSERT INTO CO_Status_Contrato (ID_Status_Contrato, Descricao_Status_Contrato) VALUES
  (1, 'Não Finalizado'), (2, 'Aguardando Aprovação'), (3, 'Ativo'), (4, 'Reprovado'), (5, 'Cancelado');

INSERT INTO CO_Status_Contrato_Item_Receb (ID_Status_Contrato_Item_Receb, Descr_Status_Contrato_Receb) VALUES
  (1, 'Aguardando Aprovação'), (2, 'Aprovado'), (3, 'Reprovado');

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (17, 'Cancelar Contratos de Compra', 'Cancelar contratos de compra ativos'),
  (63, 'Procurar Todos os Contratos', 'Procurar os contratos de compra de todos os usuários');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 17, 'S'), (1, 1, 63, 'S'), (1, 2, 117, 'S');

INSERT INTO CO_Contrato (ID_Contrato, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, Data_Inicial_Contrato, Data_Final_Contrato,
                         Data_Inclusao_Contrato, ID_Resp_Inclusao_Contrato, Data_Aprovacao_Contrato, ID_Resp_Aprovacao_Contrato,
                         ID_Status_Contrato, ID_Origem_Compra) VALUES
  (8751, 1, 7, 2, '2025-01-01 00:00:00', '2025-12-31 00:00:00', '2024-12-09 14:20:05', 2, NULL, 1, 2, 1),
  (8752, 1, 3003, 2, '2024-07-01 00:00:00', '2025-06-30 00:00:00', '2024-06-20 10:05:00', 4, '2024-06-24 16:40:00', 2, 3, 1);

INSERT INTO CO_Contrato_Item (ID_Contrato, ID_Contrato_Item, ID_Empresa, ID_Produto, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item,
                              Aliquota_ICMS_Contrato_Item, Reducao_ICMS_Contrato_Item, Aliquota_IPI_Contrato_Item, Data_Modif_Contrato_Item,
                              ID_Resp_Modif_Contrato_Item, ID_Despesa, ID_Centro_Custo) VALUES
  (8751, 1, 1, 6101, 'LUVA DE RASPA CANO LONGO (PAR)', 9.00, 18.00, 0, 5.00, '2024-12-16 00:00:00', 2, NULL, 201),
  (8751, 2, 1, NULL, 'MANUTENÇÃO DAS IMPRESSORAS', 350.00, 0, 0, 0, '2024-12-16 00:00:00', 2, 3, 101),
  (8751, 3, 1, 6002, 'FILME STRETCH', 14.20, 18.00, 0, 0, '2024-12-16 00:00:00', 2, NULL, 201),
  (8752, 1, 1, NULL, 'CHAPA DE AÇO PARA MANUTENÇÃO', 5200.00, 0, 0, 0, '2024-06-20 00:00:00', 4, 4, 201);

INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item, Data_Prev_Contrato_ItemRec,
                                          Qtde_Contrato_ItemRec, Data_Incl_Contrato_ItemRec, ID_Resp_Incl_Contrato_ItemRec,
                                          Data_Aprov_Contrato_ItemRec, ID_RespAprov_Contrato_ItemRec, Receb_Contrato_Item_Efetuado,
                                          ID_Status_Contrato_Item_Receb, Outras_Despesas_Acessorias) VALUES
  (8751, 1, 8752, 1, '2025-03-20 00:00:00', 2.000, '2025-03-03 11:12:13', 4, NULL, 1, 'N', 1, 150.00);

-- The gloves as they were before each of Ana's two price changes.
INSERT INTO SnapShot_CO_Contrato_Item (ID_SnapShot_CO_Contrato_Item, Incl_SS_CO_Contrato_Item, ID_Contrato, ID_Contrato_Item, ID_Empresa,
                                       ID_Produto, Descricao_Contrato_Item, Preco_Unitario_Contrato_Item, Aliquota_ICMS_Contrato_Item,
                                       Reducao_ICMS_Contrato_Item, Aliquota_IPI_Contrato_Item, Data_Modif_Contrato_Item,
                                       ID_Resp_Modif_Contrato_Item, ID_Despesa, ID_Centro_Custo) VALUES
  (900001, '2024-12-12 10:00:00', 8751, 1, 1, 6101, 'LUVA DE RASPA CANO LONGO (PAR)', 8.20, 18.00, 0, 5.00, '2024-12-10 00:00:00', 2, NULL, 201),
  (900002, '2024-12-16 14:25:00', 8751, 1, 1, 6101, 'LUVA DE RASPA CANO LONGO (PAR)', 8.60, 18.00, 0, 5.00, '2024-12-12 00:00:00', 2, NULL, 201);

-- Usiminas' contract: a second receipt waiting for the demo user's approval and one he approved
-- (receivable through the pending-contracts picker of the goods receipt).
INSERT INTO CO_Contrato_Item_Recebimento (ID_Contrato_Item_Recebimento, ID_Empresa, ID_Contrato, ID_Contrato_Item, Data_Prev_Contrato_ItemRec,
                                          Qtde_Contrato_ItemRec, Data_Incl_Contrato_ItemRec, ID_Resp_Incl_Contrato_ItemRec,
                                          Data_Aprov_Contrato_ItemRec, ID_RespAprov_Contrato_ItemRec, Receb_Contrato_Item_Efetuado,
                                          ID_Status_Contrato_Item_Receb, Outras_Despesas_Acessorias) VALUES
  (8752, 1, 8752, 1, '2025-04-15 00:00:00', 1.500, '2025-03-04 09:30:00', 4, NULL, 1, 'N', 1, NULL),
  (8753, 1, 8752, 1, '2025-03-10 00:00:00', 1.000, '2025-02-20 15:00:00', 4, '2025-02-21 08:45:00', 1, 'N', 2, 80.00);

-- A complementary-tax order of Usiminas, approved and not yet received (the receipt window's
-- complementary-order picker offers it). Its processing returns can name the S-901 invoice
-- 87601 (876_recebimento_vinculos.sql).
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, Data_Incl_Pedido_Compra, ID_Resp_Incl_Pedido_Compra,
                       ID_Condicao_Pagamento, ID_Status_Pedido_Compra, ID_Origem_Compra, Vlr_Tot_ICMS_Complementar, Vlr_Tot_IPI_Complementar)
VALUES (87501, 1, 8, 3003, '2025-03-05 10:00:00', 1, 2, 3, 1, 120.00, 0);
