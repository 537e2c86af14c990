-- Invoice finalisation, the processing return in two invoices: Estamparia Duas Notas (15600)
-- takes the goods it sent for processing back under an invoice of their own. It sent 5 t of
-- BOBINA SAE 1008 0,60 X 1200,00 (lot A015600, 10.000,00) on receipt 15600 under 901; invoice
-- 15601 of company 1, still open, bills the processing under 124 (800,00) and carries the
-- returned goods (the whole 10.000,00). Finalised in the invoice window, it first creates the
-- approved request of the return under 902 (5 t at 2.000,00) and names it.
-- Behaviour 142 (finalising a 124/125 invoice without its returned goods after a question) is
-- the demo user's.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (142, 'Finalizar NF 124/125 sem 902/925', 'Permite a Finalização de Nota Fiscal 124/125 sem informar o respectivo 902/925');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 142, 'S');

INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa) VALUES
  (15601, 1, '902', 'S', 'Retorno de Mercadoria para Industrialização', '51101', '51102', 4, 2, 999, 4, 2, 999, 4, '50', 4, '50', 3, 3, 'S', 'N', 'Retorno de Mercadoria para Industrialização');

INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social, CNPJ_CPF, Tipo_de_Pessoa, Inscricao_Estadual,
                         Nr_Inscricao_SUFRAMA, EMail, EMail_NFE, DDD_Comercial, Telefone_Comercial, Endereco, Numero, Bairro, CEP,
                         ID_Pais, Codigo_Estado, ID_Municipio, Cliente_de_Programacao, ID_Terceiro_Entrega, ID_Segmento_Mercado,
                         Ret_Beneficiamento_em_Duas_NFs, Suspensao_ICMS_Serv_Benef, Suspensao_ICMS_Faturamento, Limite_de_Credito_Seguradora_Negado)
VALUES (15600, 1, 'Duas Notas', 'Estamparia Duas Notas Ltda', '15600001000144', 'J', '635015600110', NULL,
        'compras@duasnotas.example', 'nfe@duasnotas.example', '11', '43215600', 'Rua das Prensas', 156, 'Jardim Industrial',
        '09720000', 55, 35, 3548708, 'N', NULL, 1, 'S', 'N', 'N', 'N');

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, Proprietario_Lote, ID_Fornecedor, Numero_Lote_Fornecedor,
                     Primeiro_Lote_Pai_Serie_Lote, Primeiro_Lote_Pai_ID_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento,
                     Data_Emissao_NF_Recebimento, ID_Operacao_Entrada, Quantidade_Lote, Data_Entrada_Lote, Espessura_Lote, Largura_Lote) VALUES
  (1, 'A', 15600, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 15600, 15600, 'DN-0156', 'A', 15600, '1', 45600,
   '2026-12-14 00:00:00', 3504, 5.000, '2026-12-15 09:00:00', 0.6, 1200);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 15600, 1, 15600, 5.000);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento) VALUES
  (15600, 1, 15600, 15600, '1', 45600, '2026-12-14 00:00:00', '2026-12-15 09:00:00', 2);

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Produto, ID_Entrada_Saida, Controle_Lote_Serie_Lote,
                                 Controle_Lote_ID_Lote, Codigo_Unidade, Quantidade_Recebida, Valor_Mercadoria_Receb_Item) VALUES
  (15600, 1, 2702, 3504, 'A', 15600, 'TON', 5.000, 10000.00);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Peso_Total_Emb_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat,
                            Valor_Total_ZFranca_NF_Fat, ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat,
                            Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria,
                            ID_Transportadora, NFE_Tipo_de_Emissao)
VALUES
  (1, 15601, 1, 15600, NULL, 2, '2026-12-18 08:30:00', '2026-12-18 00:00:00', 1, NULL, NULL, 2, 1, 'BOBINA', 'DUAS NOTAS', 5.070, 5.000,
   0.070, 0, 0, 0, 0, 0, 0, 0, 800.00, 800.00, 0, 1, '5124', 'N', 'N', 'N', 'N', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat, Descricao_Item_Fat,
                                 Codigo_Unidade, Quantidade_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat,
                                 IPI_Base_Item_Fat, IPI_Valor_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, ICMS_Base_Item_Fat,
                                 ICMS_Valor_Item_Fat, Codigo_ICMS_CST, Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI, PIS_Aliquota_Item_Fat,
                                 COFINS_Aliquota_Item_Fat, Codigo_PIS_COFINS_CST)
VALUES
  (1, 15601, 1, 1, 5601, 2702, 'A', 15600, 1, 15600, 'INDUSTRIALIZAÇÃO BOBINA SAE 1008 0,60 X 1200,00', 'TON', 5.000, 160.00000,
   800.00, 0, 0, 0, 0, 0, 0, 0, '00', '50', 999, 0, 0, '01');

INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,
                                    Valor_Mercadoria_Retorno) VALUES
  (15600, 1, 15601, 15600, 1, 10000.00);

-- A sale on behalf of a third party: order 15600 of Metalúrgica Programada (10301, type 6,
-- approved) is delivered to Forjaria Alfa (1). Its invoice 15602 (open, condition 30/60,
-- 2.625,00) finalised, the server creates the approved remittance request to Forjaria Alfa
-- under 923 with the invoice's item, and the window names it.
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
  ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito, ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI, Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST, Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo, Interest_ID_PIS_COFINS_CST_Grupo, Entrada_Saida_Disponivel, Fornecedor_Proprietario, Descricao_Completa) VALUES
  (15602, 1, '923', 'S', 'Remessa por Conta e Ordem de Terceiros', '11201', '31201', 4, 2, 999, 4, 2, 999, 4, '50', 4, '50', 3, 3, 'S', 'N', 'Remessa por Conta e Ordem de Terceiros');

INSERT INTO PG_Destino_Venda_Terceiro (ID_Empresa, ID_Terceiro, ID_Destino_Venda, Data_Incl_Alteracao, ID_Resp_Incl_Alteracao,
                                       Destino_Padrao_do_Terceiro)
VALUES (1, 10301, 1, '2026-12-01 10:00:00', 1, 'S');

INSERT INTO VD_Pedido (ID_Pedido_Venda, ID_Empresa, ID_Terceiro, ID_Terceiro_Entrega, ID_Representante, ID_Destino_Venda,
                       Data_Emissao_PV, ID_Responsavel_Emissao_PV, ID_Condicao_Pagamento, ID_Responsavel_Frete, ID_Tipo_Distribuicao,
                       Pedido_Compra_Cliente, Observacoes_PV, ID_Status_Pedido_Venda, Perc_Comissao_Comprador_PV, ID_Tipo_Pedido_Venda,
                       Liberado_para_Expedicao, ID_Origem_Compra, Valor_Min_Dupl_Liberado_Fat)
VALUES (15600, 1, 10301, 1, 1, 1, '2026-12-10 09:00:00', 1, 15000, 2, 1, 'OC-15600', 'Entregar na Forjaria Alfa', 9, 0, 6, 'S', 1,
        'N');

INSERT INTO VD_Pedido_Item (ID_Pedido_Venda, ID_Pedido_Venda_Item, ID_Empresa, ID_Produto, Descricao_Material_PV,
                            Qtde_Total_Pedida_Item_PV, Codigo_Unidade_PV, Valor_Unitario_Item_PV, Valor_Total_PV,
                            Qtde_Total_Atendida_Item_PV, Aliquota_IPI_Item_PV, Aliquota_ICMS_Item_PV, Reducao_ICMS_Item_PV,
                            ICMS_Interest_Perc_FCP, ID_Status_Pedido_Item, Faturamento_por_Pecas, Qtde_Pecas_Item_PV,
                            ID_Produto_Fat_Transferencia)
VALUES (15600, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 1.750, 'TON', 1428.57143, 2500.00, 0, 5, 12, 0, NULL, 1, 'N', NULL, NULL);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, Data_Saida_NF_Fat, ID_Representante, ID_Responsavel_Frete,
                            Qtde_Vol_Transportados, Especie_Vol_Transportados, Marca_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Peso_Total_Emb_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat,
                            Valor_Total_ZFranca_NF_Fat, ICMS_Base_Fat, ICMS_Valor_Total_Fat, IPI_Base_Fat, IPI_Valor_Total_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat,
                            Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria,
                            ID_Transportadora, NFE_Tipo_de_Emissao)
VALUES
  (1, 15602, 1, 10301, 15000, 2, '2026-12-18 08:45:00', '2026-12-18 00:00:00', 1, NULL, 1, 2, 1, 'BOBINA', 'VANDRELUX', 1.770, 1.750,
   0.020, 0, 0, 0, 2500.00, 300.00, 2500.00, 125.00, 2500.00, 2625.00, 0, 1, '5101', 'N', 'N', 'N', 'N', 1, 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto_Item_Fat,
                                 ID_Pedido_Venda, ID_Pedido_Venda_Item, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, IPI_Aliquota_Item_Fat, IPI_Base_Item_Fat, IPI_Valor_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat, ICMS_Base_Item_Fat, ICMS_Valor_Item_Fat, Codigo_ICMS_CST,
                                 Codigo_IPI_CST, Codigo_Enquadramento_Legal_IPI, PIS_Aliquota_Item_Fat, COFINS_Aliquota_Item_Fat,
                                 Codigo_PIS_COFINS_CST)
VALUES
  (1, 15602, 1, 1, 1, 2702, 15600, 1, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.750, 1428.57143, 2500.00, 5.00, 2500.00, 125.00,
   12.00, 0, 2500.00, 300.00, '00', '50', 999, 1.65, 7.60, '01');
