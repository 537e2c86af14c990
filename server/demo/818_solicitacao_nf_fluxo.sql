-- The invoice request's travel beyond approval: the demo user's sale to Forjaria Alfa approved by
-- the tax department and by Ana Souza (he may cancel it, behaviour 42), and his earlier one
-- already invoiced in 1-016501 (cancellable only once that invoice is cancelled); and the
-- processing service invoice 1-016500 for Forjaria Alfa (124 S) from which the request window
-- creates a re-entry request under 201 E.

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Entrada_Saida_Disponivel, Permite_Solicitacao_NF, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Fornecedor_Proprietario, Descricao_Completa)
VALUES (16500, 1, '201', 'E', 'Devolução de industrialização efetuada', 'S', 'S', '11201', '31202', 1, 1, 999, 1, 1, 999, 1, '00', 1, '00', 1, 1, 'N', 'Devolução de industrialização efetuada');

INSERT INTO FA_Solicitacao_NF (ID_Solicitacao_NF, ID_Empresa, Data_Inclusao_SolNF, Descricao_Geral_SolNF, ID_Responsavel_SolNF,
                               Data_Emissao_Solicitada, ID_Terceiro, ID_Terceiro_Entrega, ID_Entrada_Saida, ID_Responsavel_Frete,
                               Qtde_Volumes_SolNF, Especie_Volumes_SolNF, Marca_Volumes_SolNF, Peso_Bruto_SolNF, Peso_Liquido_SolNF,
                               ID_Status_Solicitacao_NF, ID_Resp_Aprov_SolNF, Data_Aprovacao_SolNF, ID_Resp_AprovSolNF_DeptoFisc,
                               Data_AprovSolNF_DeptoFisc, ID_Serie_NF_Gerada, ID_Nota_Fiscal_NF_Gerada, ID_Condicao_Pagamento,
                               NF_Complementar_de_ICMS, NF_Complementar_ICMS_Aliquota, NF_Complementar_ICMS_Reducao,
                               NF_Complementar_ICMS_Base, NF_Complementar_de_IPI, NF_Complementar_IPI_Aliquota, NF_Complementar_IPI_Base,
                               NF_de_Entrada, ID_Destino_Venda, Valor_Frete_SolNF, Valor_Seguro_SolNF, Transporte_Custos_Adicionais,
                               Calculo_por_Capac_Tot_de_Carga, NF_Frete_Substituicao_Tributaria)
VALUES (16500, 1, '2026-12-12 09:00:00', 'Venda de chapa para a Forjaria Alfa', 1, '2026-12-19 00:00:00', 1, 1, 1, 2,
        1, 'FARDO', 'VANDRELUX', 0.810, 0.800, 4, 2, '2026-12-12 15:00:00', 1, '2026-12-12 11:00:00', NULL, NULL, 1,
        'N', 0, 0, 0, 'N', 0, 0, 'N', 1, 0, 0, 0, 'N', 'N'),
       (16501, 1, '2026-12-08 09:00:00', 'Venda de chapa para a Forjaria Alfa', 1, '2026-12-10 00:00:00', 1, 1, 1, 2,
        1, 'FARDO', 'VANDRELUX', 0.505, 0.500, 5, 2, '2026-12-08 15:00:00', 1, '2026-12-08 11:00:00', 1, 16501, 1,
        'N', 0, 0, 0, 'N', 0, 0, 'N', 1, 0, 0, 0, 'N', 'N');

INSERT INTO FA_Solicitacao_NF_Item (ID_Solicitacao_NF, ID_Solicitacao_NF_Item, ID_Empresa, ID_Produto, Descricao_Item_SolNF,
                                    Codigo_Unidade, Quantidade_Item_SolNF, Quantidade_Bruta_Item_SolNF, Preco_Unitario_Item_SolNF,
                                    Aliquota_ICMS_SolNF, Reducao_ICMS_SolNF, Aliquota_IPI_SolNF)
VALUES (16500, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'TON', 0.800, 0.810, 5400.00000, 18.00, 0, 5.00),
       (16501, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'TON', 0.500, 0.505, 5400.00000, 18.00, 0, 5.00);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, ID_Carregamento,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao,
                            ID_Solicitacao_NF)
VALUES
  (1, 16500, 1, 1, NULL, 2, '2026-12-09 09:00:00', '2026-12-09 00:00:00', 1, NULL, 2, 1, 'FARDO', 1.010, 1.000, 0, 0, 0, 850.00,
   850.00, 0, 3, '5124', 'N', NULL, 'N', 'N', 'N', 1, NULL),
  (1, 16501, 1, 1, 1, 2, '2026-12-10 09:00:00', '2026-12-10 00:00:00', 1, NULL, 2, 1, 'FARDO', 0.505, 0.500, 0, 0, 0, 2700.00,
   2835.00, 0, 3, '5101', 'N', NULL, 'N', 'N', 'N', 1, 16501);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, Outras_Desp_Acess_Item_Fat, IPI_Aliquota_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES
  (1, 16500, 1, 1, 1, 5601, 1, 'CORTE E DOBRA DE CHAPA SAE 1008 1,50 MM', 'TON', 1.000, 1.010, 850.00000, 850.00, 0, 0, 0, 0),
  (1, 16501, 1, 1, 1, 1, 1, 'CHAPA SAE 1008 1,50 X 1200,00 X 3000,00', 'TON', 0.500, 0.505, 5400.00000, 2700.00, 0, 5.00, 18.00, 0);
