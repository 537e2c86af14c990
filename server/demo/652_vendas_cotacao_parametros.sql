-- Quotation pricing of company 1: the demo product CHAPA SAE 1008 2,00 X 1200,00 (group 1,
-- subgroup 1, quality SAE 1008) meets one row of each extras table.

INSERT INTO VD_Cotacao_Parametro (ID_Empresa, ID_Grupo_Produto, Preco_Base_de_Venda, Custo_Frete_Compra, Perc_Extra_Decapagem,
                                  Taxa_Financeira_Compra, Taxa_Financeira_Venda, Perc_PIS_Cofins_CPMF_Compra) VALUES
  (1, 1, 5200.00, 85.00, 4.50, 1.80, 2.10, 9.65),
  (1, 4, 6100.00, 90.00, 0.00, 1.80, 2.10, 9.65);

INSERT INTO VD_Cotacao_Lucratividade_Comissao (ID_Empresa, ID_Grupo_Produto, Perc_Lucratividade_Inicial, Perc_Lucratividade_Final,
                                               Perc_de_Comissao) VALUES
  (1, 1, 0.00, 9.99, 1.00), (1, 1, 10.00, 14.99, 1.50), (1, 1, 15.00, 30.00, 2.00);

INSERT INTO VD_Status_Cotacao (ID_Status_Cotacao_Venda, Descr_Status_Cotacao_Venda) VALUES
  (1, 'Aberta'), (2, 'Cancelada'), (3, 'Pedido Gerado');

INSERT INTO VD_Cotacao_Tipo_Frete (ID_Cotacao_Venda_Tipo_Frete, ID_Empresa, Descr_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete) VALUES
  (1, 1, 'CIF Grande BH', 35.00), (2, 1, 'CIF Interior MG', 62.00);

INSERT INTO VD_Cotacao_Extras_Qualidade (ID_Empresa, ID_Grupo_Produto, ID_Qualidade_Material, Percentual_Extra_Qualidade) VALUES
  (1, 1, 1, 2.50);

INSERT INTO VD_Cotacao_Extras_Espessura_Largura (ID_Empresa, ID_Grupo_Produto, Espessura_Inicial, Espessura_Final, Largura_Inicial,
                                                 Largura_Final, Perc_Extra_Espessura_Largura) VALUES
  (1, 1, 1.50, 2.50, 1000.00, 1300.00, 3.00);

INSERT INTO VD_Cotacao_Espessura_Padrao (ID_Empresa, ID_Grupo_Produto, Espessura) VALUES (1, 1, 2.00), (1, 1, 3.00);

INSERT INTO VD_Cotacao_Largura_Padrao (ID_Empresa, ID_Grupo_Produto, Largura) VALUES (1, 1, 1200.00);

INSERT INTO VD_Cotacao_Dimensao_Fora_Padrao (ID_Empresa, ID_Grupo_Produto, Perc_Extra_Espessura, Perc_Extra_Largura) VALUES
  (1, 1, 1.50, 2.00);

INSERT INTO VD_Cotacao_Custo_Fabricacao (ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Perc_Extra_Custo_Fabricacao) VALUES
  (1, 1, 1, 4.00);

INSERT INTO VD_Cotacao_Extras_Revestimento (ID_Empresa, Cod_Tipo_Revestimento, Espessura_Inicial, Espessura_Final, Perc_Extra_Revestimento) VALUES
  (1, 'Z275', 0.40, 3.00, 5.00);

-- Quotations of the demo representative: open for a registered customer, open for a prospect
-- typed by hand (delivered in fractions, with its freight type), and one cancelled. Quotation
-- 6501 (the sales demo) is linked to the first item of order 6501.
INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, Razao_Social_do_Cliente, ID_Terceiro, Municipio_do_Cliente, Estado_do_Cliente,
                        Telefone_do_Cliente, Contato_no_Cliente, Descr_Segmento_Mercado, ID_Representante, Descricao_Material_Cotacao,
                        Material_Decapado, Data_Emissao_CT, ID_Resp_Emissao_CT, ID_Condicao_Pagamento, ID_Tipo_Distribuicao,
                        ID_Responsavel_Frete, ID_Cotacao_Venda_Tipo_Frete, Custo_Cotacao_Venda_Tipo_Frete, ID_Status_Cotacao_Venda,
                        Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto, Quantidade_Cotacao_Item_CT,
                        Valor_Custo_Unitario_Item_CT, Perc_Lucratividade_CT, Valor_Unitario_Item_CT, ID_Embalagem, Aliquota_ICMS_Item_CT,
                        Perc_de_Comissao_CT, Custo_Embalagem, ID_Motivo_Cancelamento, Data_Cancelamento, ID_Resp_Cancelamento,
                        Justificativa_Cancelamento) VALUES
  (6502, 1, 'Forjaria Alfa', 1, NULL, NULL, NULL, NULL, NULL, 1, 'CHAPA SAE 1008 2,00 X 1200 X 3000 DECAPADA', 'S',
   '2024-05-20 09:30:00', 1, 2, 1, 2, NULL, NULL, 1, 2.00, 1200, 1, 10, 12.500, 4850.00, 12.50, 5456.25000, 9701, 18, 1.50, 0,
   NULL, NULL, NULL, NULL),
  (6503, 1, 'Metalúrgica Horizonte', NULL, 'Contagem', 'MG', '(31)33334444', 'Rogério', 'Implementos Agrícolas', 1,
   'BOBINA SAE 1008 1,50 X 1200', 'N', '2024-05-21 14:00:00', 1, 2, 2, 1, 1, 35.00, 1, 1.50, 1200, 1, 11, 25.000, 4600.00,
   10.00, 5111.11000, NULL, 12, 1.50, 0, NULL, NULL, NULL, NULL),
  (6504, 1, 'Forjaria Alfa', 1, NULL, NULL, NULL, NULL, NULL, 1, 'CHAPA SAE 1020 2,00 X 1500', 'N', '2024-04-02 11:00:00', 1,
   2, 1, 2, NULL, NULL, 2, 2.00, 1500, 2, 10, 8.000, 4900.00, 9.00, 5384.62000, NULL, 18, 1.00, 0, 1, '2024-04-10 16:00:00', 1,
   'Cliente fechou com a concorrência pelo preço.');
