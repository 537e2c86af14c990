-- Invoice requests of company 1 as the request window lists them for the demo user (1), who
-- holds the tax department of the requests (behaviour 173) and may cancel them (42): his open
-- interstate sale to Usina Norte with its item, his open sale to Forjaria Alfa still without
-- items, Bruno's request awaiting his management approval, Ana's finalised request awaiting the
-- tax department, and Carla's open request, which he does not see. Usina Norte may be billed on
-- destinations 1, 2 (already granted), 3 and 5.

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (173, 'Depto Fiscal - Solic. de NF', 'Aprovar e alterar Solicitações de Nota Fiscal como Departamento Fiscal'),
       (42, 'Cancelar Solicitação de NF', 'Cancelar Solicitações de Nota Fiscal aprovadas ou faturadas');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 173, 'S'), (1, 1, 42, 'S');

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 3, 1, '2026-11-02 09:00:00', 1, 'N'), (1, 3, 3, '2026-11-02 09:00:00', 1, 'N'),
       (1, 3, 5, '2026-11-02 09:00:00', 1, 'N');

INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Data_Inclusao_SolNF, Descricao_Geral_SolNF, ID_Responsavel_SolNF,
                               Data_Emissao_Solicitada, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, Dados_Adicionais,
                               ID_Responsavel_Frete, ID_Transportadora, Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF,
                               Peso_Bruto_SolNF, Peso_Liquido_SolNF, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF,
                               ID_Condicao_Pagamento, NF_Complementar_de_ICMS, NF_Complementar_ICMS_Aliquota,
                               NF_Complementar_ICMS_Reducao, NF_Complementar_ICMS_Base, NF_Complementar_de_IPI,
                               NF_Complementar_IPI_Aliquota, NF_Complementar_IPI_Base, NF_de_Entrada, ID_Destino_Venda,
                               Valor_Frete_SolNF, Valor_Seguro_SolNF, ID_Tipo_Caminhao, Transporte_Custos_Adicionais,
                               Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, NF_Frete_Substituicao_Tributaria)
VALUES (16300, 1, '2026-12-14 08:30:00', 'Venda de bobina para a Usina Norte', 1, '2026-12-21 00:00:00', 3, 3, 2,
        'Venda interestadual de sobra de bobina.', 1, 1, 1, 'BOBINA', 'VANDRELUX', 2.020, 2.000, 1, 2, 2, 'N', 0, 0, 0, 'N', 0, 0,
        'N', 2, 0, 0, 3, 0, 'N', 27.000, 'N'),
       (16301, 1, '2026-12-15 10:00:00', 'Venda de chapa para a Forjaria Alfa', 1, '2026-12-22 00:00:00', 1, 1, 1,
        NULL, 2, NULL, 1, 'FARDO', 'VANDRELUX', 0.520, 0.500, 1, 2, 1, 'N', 0, 0, 0, 'N', 0, 0, 'N', 1, 0, 0, NULL, 0,
        'N', NULL, 'N'),
       (16302, 1, '2026-12-10 14:00:00', 'Venda de chapa para a Forjaria Alfa', 3, '2026-12-18 00:00:00', 1, 1, 1,
        NULL, 1, 1, 1, 'FARDO', 'VANDRELUX', 1.010, 1.000, 3, 1, 1, 'N', 0, 0, 0, 'N', 0, 0, 'N', 1, 0, 0, 3, 0,
        'N', 27.000, 'N'),
       (16303, 1, '2026-12-11 09:15:00', 'Venda de bobina decapada para a Usina Norte', 2, '2026-12-19 00:00:00', 3, 3, 2,
        NULL, 1, 1, 1, 'BOBINA', 'VANDRELUX', 3.030, 3.000, 2, 1, 2, 'N', 0, 0, 0, 'N', 0, 0, 'N', 2, 0, 0, 3, 0,
        'N', 27.000, 'N'),
       (16304, 1, '2026-12-16 16:40:00', 'Venda de bobina para a Forjaria Alfa', 4, '2026-12-23 00:00:00', 1, 1, 1,
        NULL, 2, NULL, 1, 'BOBINA', 'VANDRELUX', 1.500, 1.480, 1, 2, 1, 'N', 0, 0, 0, 'N', 0, 0, 'N', 1, 0, 0, NULL, 0,
        'N', NULL, 'N');

INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Descricao_Item_SolNF,
                                    Codigo_Unidade, Quantidade_Item_SolNF, Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF,
                                    Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, Aliquota_IPI_SolNF)
VALUES (16300, 1, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 2.000, 2.020, 5200.00000, 12.00, 0, 5.00),
       (16302, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'TON', 1.000, 1.010, 5400.00000, 18.00, 0, 5.00),
       (16303, 1, 1, 5, 'BOBINA SAE 1020 3,00 X 1500,00 DECAPADO E OLEADO', 'TON', 3.000, 3.030, 5300.00000, 12.00, 0, 5.00),
       (16304, 1, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 1.480, 1.500, 5200.00000, 18.00, 0, 5.00);
