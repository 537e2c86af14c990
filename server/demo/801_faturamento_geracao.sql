-- Invoice generation: behaviour 2; loading 15100 on truck CKX4215, concluded and pending billing,
-- with two invoice groups (Forjaria Alfa, who has a delivery address, two items of an order
-- with notes for the billing; Alfa Campinas, one item); request 15100, approved; and the
-- remittance request 15101, whose triangular sale invoice 15101 still awaits the tax authority.

INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (2, 'Incluir Notas Fiscais', 'Gerar notas fiscais de carregamentos e de solicitações de nota fiscal');

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Nome_Motorista, Data_Chegada, Data_Entrada,
                              Possui_Ordem_Coleta, Processo_de_Entrada_ou_Saida, Documento_Motorista, ID_Status_PT_Entrada_Saida, ID_Responsavel_Frete, Calculo_por_Capac_Tot_de_Carga)
VALUES (15100, 1, 1, 'José Aparecido Souza', '2026-12-17 07:10:00', '2026-12-17 07:30:00', 'N', 'S', '19.576.900-0', 2, 1, 'N');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, Data_Emissao_PV,
                       ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, ID_Tipo_Pedido_Venda)
VALUES (15100, 1, 1, 1, NULL, '2026-12-01 10:00:00', 1, 15000, 1, 1, 'OC-4471', 'Enviar o certificado de qualidade junto com a nota.', 9, 1),
       (15101, 1, 2, 2, NULL, '2026-12-02 11:00:00', 1, 1, 2, 1, 'OC-88', 'Conforme pedido de compra do cliente', 9, 1);

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Status_Pedido_Item, ID_Produto, Codigo_Unidade_PV,
                            Descricao_Material_PV, Qtde_Total_Pedida_Item_PV, Faturamento_por_Pecas, Valor_Unitario_Item_PV,
                            Aliquota_ICMS_Item_PV, Aliquota_IPI_Item_PV, Reducao_ICMS_Item_PV)
VALUES (15100, 1, 1, 1, 1, 'TON', 'BOBINA LAMINADA A FRIO 2,00 X 1200', 5.000, 'N', 1000.00, 18.00, 5.00, 0),
       (15100, 2, 1, 1, 1, 'TON', 'CHAPA CORTADA 2,00 X 1200 X 3000', 2.000, 'N', 1200.00, 18.00, 5.00, 0),
       (15101, 1, 1, 1, 1, 'TON', 'BOBINA LAMINADA A FRIO 2,00 X 1200', 3.000, 'N', 1050.00, 12.00, 5.00, 0);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Data_Inclusao, ID_Resp_Inclusao, Ordem_de_Expedicao_Emitida, ID_Entrada_Saida)
VALUES (15100, 1, 15100, 1, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 4, 2.500, 2.530, '2026-12-16 15:00:00', 1, 'S', 1),
       (15101, 1, 15100, 2, '2026-12-18 00:00:00', 'A', 10903, 6, 3001, 4, 1.200, 1.220, '2026-12-16 15:05:00', 1, 'S', 1),
       (15102, 1, 15101, 1, '2026-12-19 00:00:00', 'A', 10903, 6, 3001, 4, 3.000, 3.040, '2026-12-16 15:10:00', 1, 'S', 1);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_PT_Entrada_Saida, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao,
                             Data_Conclusao, ID_Resp_Conclusao, Observacao_Carregamento, ID_Transportadora, ID_Tipo_Caminhao,
                             Valor_Custos_Extras, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao, Fat_Antecipado_Autorizado)
VALUES (15100, 1, 15100, 3, '2026-12-17 07:45:00', 1, '2026-12-17 09:20:00', 1, 'Carga para Forjaria Alfa e filial Campinas', 1, 3,
        0, 'N', 1, 'N');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (15100, 1, 1, 15100, 2.500, 'TON', 2.530, 1),
       (15100, 2, 1, 15101, 1.200, 'TON', 1.220, 1),
       (15100, 3, 1, 15102, 3.000, 'TON', 3.040, 1);

INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Data_Inclusao_SolNF, Descricao_Geral_SolNF, ID_Responsavel_SolNF,
                               Data_Emissao_Solicitada, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, Dados_Adicionais,
                               ID_Responsavel_Frete, ID_Transportadora, Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF,
                               Peso_Bruto_SolNF, Peso_Liquido_SolNF, ID_Status_Solicitacao_NF, Data_Aprovacao_SolNF, ID_Resp_Aprov_SolNF,
                               NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_de_Entrada, Valor_Frete_SolNF, Valor_Seguro_SolNF,
                               Calculo_por_Capac_Tot_de_Carga, NF_Frete_Substituicao_Tributaria)
VALUES (15100, 1, '2026-12-15 14:00:00', 'Remessa de bobina para industrialização', 1, '2026-12-18 00:00:00', 2, 2, 1,
        'Remessa para industrialização por encomenda.', 1, 1, 1, 'BOBINA', 'VANDRELUX', 1.520, 1.500, 4, '2026-12-16 10:00:00', 2,
        'N', 'N', 'N', 0, 0, 'N', 'N'),
       (15101, 1, '2026-12-16 09:00:00', 'Remessa da venda à ordem da nota 15101', 1, '2026-12-18 00:00:00', 1, 1, 1,
        'Remessa por conta e ordem de terceiro.', 1, 1, 1, 'BOBINA', 'VANDRELUX', 2.020, 2.000, 4, '2026-12-16 11:00:00', 2,
        'N', 'N', 'N', 0, 0, 'N', 'N');

INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Serie_Lote, ID_Lote,
                                    ID_Almoxarifado, ID_Terceiro, Descricao_Item_SolNF, Codigo_Unidade, Quantidade_Item_SolNF,
                                    Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF, Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF,
                                    Aliquota_IPI_SolNF)
VALUES (15100, 1, 1, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 1.500, 1.520, 1000.00000, 12.00, 0, 0),
       (15101, 1, 1, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 2.000, 2.020, 1000.00000, 18.00, 0, 0);

-- The triangular sale that created request 15101; awaiting authorisation, so the remittance waits.
INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat,
                            Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, ICMS_Base_Fat,
                            ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS,
                            NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, ID_Solicitacao_NF_Criada, NFE_Tipo_de_Emissao)
VALUES (1, 15101, 1, 3002, 1, 2, '2026-12-16 08:30:00', '2026-12-16 00:00:00', 1, NULL, 1, 1, 'BOBINA', 'VANDRELUX', 2.020, 2.000,
        0, 0, 0, 2000.00, 360.00, 2000.00, 100.00, 2000.00, 2100.00, 0, 6, '5101', 'N', 'N', 'N', 'N', 15101, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat, Descricao_Item_Fat,
                                 Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat,
                                 IPI_Base_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, ICMS_Base_Item_Fat,
                                 ICMS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI, Codigo_PIS_COFINS_CST)
VALUES (1, 15101, 1, 1, 1, 1, 'A', 10903, 6, 3001, 'BOBINA LAMINADA A FRIO 2,00 X 1200', 'TON', 2.000, 1000.00000, 2000.00, 5.00,
        2000.00, 100.00, 18.00, 0, 2000.00, 360.00, '00', '50', 999, '01');
