-- Invoice request items and totals: the demo user's open sale to Usina Norte on destination 5
-- (the value less 7 % before its IPI) with two items, one of them billed by pieces (the fixed
-- asset 16400 of company 1 such an item may carry is in 990_ativo_fixo.sql).

INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Data_Inclusao_SolNF, Descricao_Geral_SolNF, ID_Responsavel_SolNF,
                               Data_Emissao_Solicitada, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, Dados_Adicionais,
                               ID_Responsavel_Frete, ID_Transportadora, Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF,
                               Peso_Bruto_SolNF, Peso_Liquido_SolNF, ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF,
                               ID_Condicao_Pagamento, NF_Complementar_de_ICMS, NF_Complementar_ICMS_Aliquota,
                               NF_Complementar_ICMS_Reducao, NF_Complementar_ICMS_Base, NF_Complementar_de_IPI,
                               NF_Complementar_IPI_Aliquota, NF_Complementar_IPI_Base, NF_de_Entrada, ID_Destino_Venda,
                               Valor_Frete_SolNF, Valor_Seguro_SolNF, ID_Tipo_Caminhao, Transporte_Custos_Adicionais,
                               Calculo_por_Capac_Tot_de_Carga, Capacidade_Total_de_Carga, NF_Frete_Substituicao_Tributaria,
                               Valor_Total_do_ICMS, Valor_Total_do_IPI)
VALUES (16400, 1, '2026-12-17 09:00:00', 'Venda de bobina e chapas para a Usina Norte', 1, '2026-12-22 00:00:00', 3, 3, 2,
        NULL, 1, 1, 2, 'BOBINA', 'VANDRELUX', 3.040, 3.000, 1, 2, 2, 'N', 0, 0, 0, 'N', 0, 0, 'N', 5, 150.00, 0, 3, 0,
        'N', 27.000, 'N', 0, 0);

INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Descricao_Item_SolNF,
                                    Codigo_Unidade, Quantidade_Item_SolNF, Quantidade_Bruta_Item_SolNF, Quantidade_Pecas_Item_SolNF,
                                    Preco_Unitario_Item_SolNF, Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, Aliquota_IPI_SolNF)
VALUES (16400, 1, 1, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 2.000, 2.020, NULL, 5200.00000, 0, 0, 5.00),
       (16400, 2, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'TON', 1.000, 1.020, 24, 230.00000, 0, 0, 5.00);
