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
