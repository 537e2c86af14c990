-- Quotations without profitability: contact 11902 (Forjaria Alfa, which already has open
-- quotation 11901 of a registered product) also asked for a material by description only,
-- and a quotation of a registered product it later cancelled over the price. The demo user
-- may change the quantity of a quotation that is no longer open (behaviour 161), and the
-- product search finds sheets of both companies.
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento)
VALUES (161, 'Alterar Qtde Cotação Fechada', 'Alterar a quantidade de cotações que não estão em aberto');

INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido)
VALUES (1, 1, 161, 'S');

INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal) VALUES
  (12101, 2, 50, 'TON', '2016-03-01 09:05:00', 'CHAPA SAE 1008 2,00 X 1200,00 X 3000,00', 2.00, 1200, 3000, 0, 0, 0, 0, 1, 'N', 'N',
   'S', 'S', 1, 4);

INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Produto, Razao_Social_do_Cliente, ID_Terceiro, ID_Representante,
                        Descricao_Material_Cotacao, ID_Status_Cotacao_Venda, Data_Emissao_CT, ID_Resp_Emissao_CT, Material_Decapado,
                        Quantidade_Cotacao_Item_CT, Valor_Unitario_Item_CT, ID_Motivo_Cancelamento, Data_Cancelamento,
                        ID_Resp_Cancelamento, Justificativa_Cancelamento)
VALUES (12101, 1, 11902, NULL, NULL, 1, 1, 'TIRA LAMINADA A FRIO 1,20 X 80', 1, '2024-05-06 10:40:00', 1, 'N', 4.000, 7.35,
        NULL, NULL, NULL, NULL),
       (12102, 1, 11902, 2, NULL, 1, 1, NULL, 2, '2024-05-06 10:50:00', 1, 'N', 8.000, 6.90, 1, '2024-05-10 15:00:00', 1,
        'Cliente fechou com o concorrente por preço menor.');
