-- Returned goods: an open return invoice of Metalúrgica Alfa (an item under 124) with one
-- link to its remittance for industrialisation (901); a receipt of the customer's material on
-- its account (924, with the customer's symbolic invoice); and a 901 receipt of another
-- customer, which the window refuses for this invoice.

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, ID_Status_Recebimento, CFOPS_NF_Receb) VALUES
  (15410, 1, 3002, 3002, '1', 48950, '2026-12-01 00:00:00', 2, '5901'),
  (15411, 1, 10900, 10900, '2', 7730, '2026-12-02 00:00:00', 2, '5924'),
  (15412, 1, 10900, 10900, '1', 7731, '2026-12-03 00:00:00', 2, '5901');

INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Entrada_Saida, Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote,
                                 ID_Produto, Descricao_Compl_Item, Codigo_Unidade, Quantidade_Recebida, Valor_Mercadoria_Receb_Item) VALUES
  (15410, 1, 3504, 'R', 15203, 2702, NULL, 'TON', 4.000, 1440.00),
  (15411, 1, 3505, NULL, NULL, NULL, 'BOBINA DO CLIENTE 0,60 X 1200,00 POR CONTA E ORDEM', 'TON', 3.000, 1080.00),
  (15412, 1, 3504, NULL, NULL, 2702, NULL, 'TON', 2.000, 720.00);

INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero,
                                              ID_Terceiro, Nota_Fiscal_Serie, Nota_Fiscal_Item, Data_de_Emissao, Valot_Total_NF_Item) VALUES
  (15411, 1, 48960, 48960, 3002, '1', 1, '2026-12-02 00:00:00', 1080.00);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES
  (1, 15410, 1, 3002, 15000, 2, '2026-12-17 10:00:00', '2026-12-17 00:00:00', 1, NULL, 1, 1, 'BOBINA', 4.020, 4.000, 0, 0, 0, 960.00,
   960.00, 0, 1, '5124', 'N', 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, Outras_Desp_Acess_Item_Fat, IPI_Aliquota_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES
  (1, 15410, 1, 1, 1, 5601, 2702, 'INDUSTRIALIZAÇÃO DE BOBINA 0,60 X 1200,00', 'TON', 4.000, 4.020, 240.00000, 960.00, 0, 0, 12.00, 0);

INSERT INTO FA_Nota_Fiscal_Retorno (ID_Nota_Fiscal_Retorno, ID_Serie, ID_Nota_Fiscal, ID_Recebimento, ID_Recebimento_Item,
                                    Valor_Mercadoria_Retorno) VALUES
  (15410, 1, 15410, 15410, 1, 1440.00);

-- Standard invoice texts of company 1: the customer's order and its date, and the material
-- returned after industrialisation.
INSERT INTO FA_Texto_Padrao (ID_Texto_Padrao, ID_Empresa, Descricao_Res_Texto_Padrao, Texto_Padrao_Linha01, Texto_Padrao_Linha02) VALUES
  (15500, 1, 'Pedido do cliente', 'Pedido ????? de ??/??/????', NULL),
  (15501, 1, 'Retorno de industrialização', 'Retorno de industrialização conforme AR ??????.', 'Lote ???????');

-- Invoice editing: the freight behaviours; an issued invoice carried by a truck whose freight
-- table gives 100,00 (25,00 a tonne, 4 t gross), with a freight cost of 101,00 (within the 2,00 the
-- demo user's limited freight behaviour allows) that a carrier's invoice of 300,00 paid; an open
-- invoice of another issuer.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (79, 'Portaria em NF Finalizada', 'Alterar o veículo e a transportadora de notas fiscais finalizadas'),
       (111, 'Custo do Frete da NF', 'Lançar o custo do frete de notas fiscais'),
       (137, 'Custo do Frete Limitado', 'Lançar o custo do frete de notas fiscais dentro de 2,00 do custo calculado');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 79, 'S'), (1, 1, 111, 'S');

INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Qtde_de_Processos_de_Pesagem, Capacidade_Total_de_Carga) VALUES
  (15500, 'Truck Entregas Regionais', 1, 14.000);

INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao, ID_Transportadora, Nome_Motorista,
                         Documento_Motorista, ID_Pais_Placa, Codigo_Estado_Placa) VALUES
  (15500, 1, 'FRT1055', 'Volkswagen Constellation branco', 15500, 1, 'Marcos Vieira', '67.890.123-4', 55, 35);

INSERT INTO PG_Transportadora_Valor_Frete (ID_Transportadora, ID_Tipo_Transporte, ID_Tipo_Operacao_Transporte, ID_SubGrupo_Produto,
                                           ID_Pais, Codigo_Estado, ID_Municipio, ID_Tipo_Caminhao, Custo_Unitario_por_Tonelada,
                                           Custo_Total_por_Viagem, ID_Resp_Inclusao_Alteracao, Data_Inclusao_Alteracao) VALUES
  (1, 1, 2, 2, 55, 35, 3548708, 15500, 25.00, 0, 1, '2026-12-01 09:00:00');

INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Caminhao, ID_Empresa, Data_Entrada, Data_Saida, Nome_Motorista, Documento_Motorista, Processo_de_Entrada_ou_Saida, ID_Status_PT_Entrada_Saida, Possui_Ordem_Coleta, ID_Responsavel_Frete, Data_Chegada, Calculo_por_Capac_Tot_de_Carga) VALUES
  (15500, 15500, 1, '2026-12-15 07:30:00', '2026-12-15 10:00:00', 'Wagner Costa', '22.744.500-0', 'E', 4, 'N', 2, '2026-12-15 07:30:00', 'N');

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, ID_Transportadora,
                            ID_PT_Entrada_Saida, Qtde_Vol_Transportados, Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat,
                            Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat, Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat,
                            Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat, Outras_Despesas_Acessorias, Custo_Frete_NF_Fat,
                            ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada, NF_Complementar_de_ICMS, NF_Complementar_de_IPI,
                            NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES
  (1, 15501, 1, 3002, 15000, 2, '2026-12-15 08:00:00', '2026-12-15 00:00:00', 1, NULL, 1, 1, 15500, 1, 'BOBINA', 4.000, 3.980, 0, 0, 0,
   4000.00, 4000.00, 0, 101.00, 2, '5101', 'N', 'N', 'N', 'N', 1),
  (1, 15502, 1, 3002, 15000, 2, '2026-12-17 11:00:00', '2026-12-17 00:00:00', 2, NULL, 1, NULL, NULL, 1, 'BOBINA', 1.010, 1.000, 0, 0, 0,
   1000.00, 1000.00, 0, NULL, 1, '5101', 'N', 'N', 'N', 'N', 1);

INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Produto_Item_Fat, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat, Quantidade_Bruta_Item_Fat,
                                 Preco_Unitario_Item_Fat, Valor_Item_Fat, Outras_Desp_Acess_Item_Fat, IPI_Aliquota_Item_Fat,
                                 ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES
  (1, 15501, 1, 1, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 4.000, 4.000, 1000.00000, 4000.00, 0, 0, 18.00, 0),
  (1, 15502, 1, 1, 1, 1, 2702, 'BOBINA SAE 1008 0,60 X 1200,00', 'TON', 1.000, 1.010, 1000.00000, 1000.00, 0, 0, 18.00, 0);

INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb) VALUES
  (15500, 1, 10900, 10900, '1', 5521, '2026-12-16 00:00:00', 2, 300.00);

INSERT INTO CO_Recebimento_Vinculo_Frete (ID_Recebimento_Vinculo_Frete, ID_Recebimento, ID_Serie, ID_Nota_Fiscal) VALUES (15501, 15500, 1, 15501);
