-- Finished-material kanban. Estamparia Kappa is a programme customer (CNPJ root 71234567) with
-- four approved sheets: KP-10 covered one day (red), KP-20 one and a half of five (yellow), KP-30
-- five days with the closing process (green) and KP-40 consuming 0,005 a month (no days, green).
-- Its order 14900 has ready material reserved for each item; expedition 14904 of KP-30 is on
-- invoice 14900 in status 3 and no longer counts. Production order 14900 has a finished process
-- (closing, 2 t of KP-30) and an unfinished one of priority 2 (in process). Kappa Aços, of the
-- same root, supplied raw material MP-KAPPA owned by the customer. Caldeiraria Lambda is no
-- programme customer.
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual, Endereco,
                         Numero, Bairro, CEP, ID_Pais, Codigo_Estado, ID_Municipio, ID_Segmento_Mercado, Cliente_de_Programacao,
                         Bloqueado_Venda, Bloqueado_Producao, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado, EMail_NFE, DDD_Comercial, Telefone_Comercial)
VALUES (14900, 1, 'Estamparia Kappa', 'Estamparia Kappa Ltda', '71234567000170', 'J', '635111222118', 'Rua das Prensas', 300,
        'Distrito Industrial', '09790000', 55, 35, 3548708, 1, 'S', 'N', 'N', 'N', 'N', 'N', 'nfe@estampariakappa.example', '11', '30551300'),
       (14901, 1, 'Kappa Aços', 'Kappa Aços Distribuidora Ltda', '71234567000251', 'J', '635111333114', 'Rua das Prensas', 320,
        'Distrito Industrial', '09790000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@kappaacos.example', '11', '30551337'),
       (14902, 1, 'Caldeiraria Lambda', 'Caldeiraria Lambda Ltda', '83456789000117', 'J', '635222444117', 'Avenida Industrial', 900,
        'Centro', '09710000', 55, 35, 3548708, 1, 'N', 'N', 'N', 'N', 'N', 'N', 'nfe@caldeirarialambda.example', '11', '30551374');

INSERT INTO PG_Terceiro_Tipo (ID_Terceiro, ID_Tipo_Terceiro) VALUES (14900, 1), (14901, 2), (14902, 1);

INSERT INTO VD_Ficha_Tec_Cliente_Produto (ID_Empresa, ID_Terceiro, ID_Produto, Codigo_Material_Cliente, Descricao_Material_FT,
                                          ID_Status_FT_ClienteProduto, ID_Resp_Inclusao_FT, Data_Inclusao_FT, Cod_Materia_Prima_Cliente,
                                          KanBan_Consumo_Mensal, KanBan_Qtde_Dias, PPAP_Pendente, Espessura_FT, Largura_FT, Comprimento_FT, Base_FT, Aba_FT, Abinha_FT, Diametro_FT, ID_Qualidade_Material_FT, Espessura_Maximo_FT, Espessura_Minimo_FT, Largura_Maximo_FT, Largura_Minimo_FT, Comprimento_Maximo_FT, Comprimento_Minimo_FT, ID_Embalagem, Diametro_Interno_Min_FT, Diametro_Interno_Max_FT)
VALUES (1, 14900, 10101, 'KP-10', 'BOBINA SAE 1008 0,60 x 1200', 4, 4, '2026-10-01 09:00:00', 'MP-KAPPA', 40.000, 5, 'N', 0.6, 50, 0, 0, 0, 0, 0, 1, 0.03, 0.03, 0.5, 0.5, 5, 5, 9705, 500, 510),
       (1, 14900, 10101, 'KP-20', 'BOBINA SAE 1008 0,60 x 1000', 4, 4, '2026-10-01 09:10:00', 'MP-KAPPA', 40.000, 5, 'N', 0.6, 50, 0, 0, 0, 0, 0, 1, 0.03, 0.03, 0.5, 0.5, 5, 5, 9705, 500, 510),
       (1, 14900, 10101, 'KP-30', 'BOBINA SAE 1008 0,60 x 800', 4, 4, '2026-10-01 09:20:00', 'MP-KAPPA', 20.000, 5, 'N', 0.6, 50, 0, 0, 0, 0, 0, 1, 0.03, 0.03, 0.5, 0.5, 5, 5, 9705, 500, 510),
       (1, 14900, 10101, 'KP-40', 'BOBINA SAE 1008 0,60 x 600', 4, 4, '2026-10-01 09:30:00', 'MP-KAPPA', 0.005, 5, 'N', 0.6, 50, 0, 0, 0, 0, 0, 1, 0.03, 0.03, 0.5, 0.5, 5, 5, 9705, 500, 510);

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria,
                       Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao, ID_Origem_Compra, Observacoes_PV)
VALUES (14900, 1, 14900, 14900, 1, 1, '2026-12-01 10:00:00', 1, 6501, 1, 1, 'KP-7001', 9, 8, 7, 0, 1, 'S', 1, 'Conforme pedido de compra do cliente');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas, Codigo_Material_no_Cliente)
VALUES (14900, 1, 1, 10101, 'BOBINA SAE 1008 0,60 x 1200', 10.000, 'TON', 5200.00, 52000.00, 0, 0, 18, 0, 1, 'N', 'KP-10'),
       (14900, 2, 1, 10101, 'BOBINA SAE 1008 0,60 x 1000', 10.000, 'TON', 5200.00, 52000.00, 0, 0, 18, 0, 1, 'N', 'KP-20'),
       (14900, 3, 1, 10101, 'BOBINA SAE 1008 0,60 x 800', 10.000, 'TON', 5200.00, 52000.00, 0, 0, 18, 0, 1, 'N', 'KP-30');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega)
VALUES (14900, 1, '2027-01-20 00:00:00', 10.000, 0, 'S', 'N', 1), (14900, 2, '2027-01-20 00:00:00', 10.000, 0, 'S', 'N', 1),
       (14900, 3, '2027-01-20 00:00:00', 10.000, 0, 'S', 'N', 1);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote, Numero_Lote_Fornecedor,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote, ID_Origem_Compra, ID_Operacao_Entrada)
VALUES (1, 'A', 14901, 2702, 'A014901 BOBINA SAE 1008 0,60', 3003, 3001, NULL, 0.6, 1200, 0, '2026-11-10 08:00:00', 1, 4),
       (1, 'A', 14902, 17010, 'A014902 BOBINA SAE 1008 0,60', 3003, 3001, NULL, 0.6, 1000, 0, '2026-11-10 08:00:00', 1, 4),
       (1, 'A', 14903, 17011, 'A014903 BOBINA SAE 1008 0,60', 3003, 3001, NULL, 0.6, 800, 0, '2026-11-10 08:00:00', 1, 4),
       (1, 'A', 14904, 17011, 'A014904 BOBINA SAE 1008 0,60', 3003, 3001, NULL, 0.6, 800, 0, '2026-11-10 08:00:00', 1, 4),
       (1, 'A', 14905, 17012, 'A014905 BOBINA SAE 1008 0,60 MP-KAPPA', 14901, 14900, 'MP-KAPPA', 0.6, 1250, 0,
        '2026-11-20 08:00:00', 1, 4);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote)
VALUES (1, 'A', 14901, 6, 3001, 2.000), (1, 'A', 14902, 6, 3001, 3.000), (1, 'A', 14903, 6, 3001, 3.000),
       (1, 'A', 14905, 6, 14900, 12.000);

INSERT INTO PR_Expedicao (ID_Expedicao, ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote, ID_Lote,
                          ID_Almoxarifado, ID_Terceiro, ID_Status_Expedicao, Quantidade_Liberada, Quantidade_Bruta_Liberada,
                          Qtde_Fardos_Liberada, Qtde_Pecas_Liberada, Data_Inclusao, ID_Resp_Inclusao, Data_para_Entrega, ID_Entrada_Saida,
                          Ordem_de_Expedicao_Emitida)
VALUES (14901, 1, 14900, 1, '2027-01-20 00:00:00', 'A', 14901, 6, 3001, 1, 2.000, 2.020, 1, 1, '2026-12-10 09:00:00', 1,
        '2027-01-19 00:00:00', 2, 'N'),
       (14902, 1, 14900, 2, '2027-01-20 00:00:00', 'A', 14902, 6, 3001, 1, 3.000, 3.030, 1, 1, '2026-12-10 09:10:00', 1,
        '2027-01-19 00:00:00', 2, 'N'),
       (14903, 1, 14900, 3, '2027-01-20 00:00:00', 'A', 14903, 6, 3001, 1, 3.000, 3.030, 1, 1, '2026-12-10 09:20:00', 1,
        '2027-01-19 00:00:00', 2, 'N'),
       (14904, 1, 14900, 3, '2027-01-20 00:00:00', 'A', 14904, 6, 3001, 2, 4.000, 4.040, 1, 1, '2026-12-05 09:00:00', 1,
        '2026-12-06 00:00:00', 2, 'S');

INSERT INTO VD_Pedido_Item_Entrega_Reserva (ID_Empresa, ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Serie_Lote,
                                            ID_Lote, ID_Almoxarifado, ID_Terceiro, Quantidade_Reservada_PV, Reserva_Ativa,
                                            Reserva_Confirm, Data_Conf_Reserva, ID_Resp_Conf_Reserva)
VALUES (1, 14900, 1, '2027-01-20 00:00:00', 'A', 14901, 6, 3001, 2.000, 'S', 'S', '2026-12-09 15:00:00', 1),
       (1, 14900, 2, '2027-01-20 00:00:00', 'A', 14902, 6, 3001, 3.000, 'S', 'S', '2026-12-09 15:00:00', 1),
       (1, 14900, 3, '2027-01-20 00:00:00', 'A', 14903, 6, 3001, 3.000, 'S', 'S', '2026-12-09 15:00:00', 1),
       (1, 14900, 3, '2027-01-20 00:00:00', 'A', 14904, 6, 3001, 4.000, 'S', 'S', '2026-12-04 15:00:00', 1);

INSERT INTO FA_Carregamento (ID_Carregamento, ID_Empresa, ID_Status_Carregamento, Data_Inclusao, ID_Resp_Inclusao, Observacao_Carregamento,
                             ID_Transportadora, ID_Tipo_Caminhao, Valor_Custos_Extras, Calculo_por_Capac_Tot_de_Carga, ID_Tipo_Distribuicao,
                             Fat_Antecipado_Autorizado)
VALUES (14900, 1, 2, '2026-12-06 08:00:00', 1, 'Carga para Estamparia Kappa', 1, 3, 0, 'N', 1, 'N');

INSERT INTO FA_Carregamento_Item (ID_Carregamento, ID_Carregamento_Item, ID_Empresa, ID_Expedicao, Quantidade_Carregada, Codigo_Unidade,
                                  Quantidade_Bruta_Carregada, ID_Status_Carregamento_Item)
VALUES (14900, 1, 1, 14904, 4.000, 'TON', 4.040, 1);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat,
                            ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat, Valor_Total_Mercadoria_Fat,
                            Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, ID_Carregamento,
                            NFE_Tipo_de_Emissao)
VALUES (1, 14900, 1, 14900, 6501, 2, '2026-12-06 09:00:00', '2026-12-06 00:00:00', 1, '2026-12-06 14:00:00', 1, 1, 1, 'BOBINA',
        'VANDRELUX', 4.040, 4.000, 0, 0, 0, 20800.00, 3744.00, 0, 0, 20800.00, 20800.00, 0, 3, '5101', 'N', 'N', 'N', 'N', 14900, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Pedido_Venda,
                                 ID_Pedido_Venda_Item, ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat,
                                 ID_Terceiro_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat,
                                 Valor_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat,
                                 ICMS_Reducao_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST,
                                 Codigo_Enquadramento_Legal_IPI, Codigo_PIS_COFINS_CST, ID_Carregamento, ID_Carregamento_Item)
VALUES (1, 14900, 1, 1, 2, 14900, 3, 10101, 'A', 14904, 6, 3001, 'BOBINA SAE 1008 0,60 x 800', 'TON', 4.000, 5200.00000, 20800.00,
        0, 0, 0, 18.00, 0, 20800.00, 3744.00, '00', '50', 999, '01', 14900, 1);

INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, Processo_Interno, ID_Tipo_Processo,
                                        Serie_Lote_Pai, ID_Lote_Pai, ID_Status_Processo, Data_Inicio_Processo,
                                        Data_Finalizacao_Processo, Prioridade_Producao_Processo)
VALUES (14900, 1, 1, 'S', 12301, 'A', 14905, 2, '2026-12-12 07:00:00', '2026-12-12 16:00:00', 2),
       (14900, 2, 1, 'S', 12301, 'A', 14905, 2, '2026-12-13 07:00:00', NULL, 2);

INSERT INTO PR_Ordem_Producao_Proc_Item (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Ordem_Producao_Proc_Item, ID_Empresa,
                                         ID_Produto_Filho, Descricao_Plano_Corte, Quantidade_Proc_Item, Codigo_Unidade)
VALUES (14900, 1, 1, 1, 10101, 'CORTE 800', 2.000, 'TON'), (14900, 2, 1, 1, 10101, 'CORTE 1000', 1.000, 'TON');

INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, ID_Tipo_Destino, ID_Pedido_Venda, ID_Pedido_Venda_Item,
                                                 Data_Entrega_Item_PV, Qtde_OP_Proc_Item_Destino)
VALUES (14900, 1, 14900, 1, 1, 1, 14900, 3, '2027-01-20 00:00:00', 2.000),
       (14901, 1, 14900, 2, 1, 1, 14900, 2, '2027-01-20 00:00:00', 1.000);

-- Deliveries without a confirmed date: Caldeiraria Lambda's approved order 14901 has two open
-- deliveries not confirmed, the second with the planners' situation; behaviour 55 lets a user
-- change that situation.
-- Behaviour 55 (the situation of a delivery date) comes with the sales demo (670).

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, ID_Status_Pedido_Venda, ID_Resp_Aprovacao_Gerencia, ID_Resp_Aprovacao_Diretoria,
                       Data_Aprovacao_Diretoria, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda, Liberado_para_Expedicao,
                       ID_Origem_Compra, Observacoes_PV)
VALUES (14901, 1, 14902, 14902, 1, 1, '2026-12-02 10:00:00', 1, 6501, 1, 1, 'CL-330', 9, 8, 7, '2026-12-03 11:00:00', 0, 1, 'S', 1, 'Conforme pedido de compra do cliente');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ID_Status_Pedido_Item, Faturamento_por_Pecas)
VALUES (14901, 1, 1, 10101, 'BOBINA SAE 1008 0,60 x 1200', 8.000, 'TON', 5300.00, 42400.00, 0, 0, 18, 0, 1, 'N');

INSERT INTO VD_Pedido_Item_Entrega (ID_Pedido_Venda, ID_Pedido_Venda_Item, Data_Entrega_Item_PV, Quantidade_Pedida_Item_PV,
                                    Quantidade_Atendida_Item_PV, Entrega_Confirmada, Aguardando_Confirmacao_Final, ID_Status_PV_Item_Entrega,
                                    Situacao_PV_Item_Entrega)
VALUES (14901, 1, '2027-02-10 00:00:00', 5.000, 0, 'N', 'N', 1, NULL),
       (14901, 1, '2027-03-10 00:00:00', 3.000, 0, 'N', 'S', 1, 'Aguardando bobina da usina');
