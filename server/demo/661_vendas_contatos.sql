-- Sales contacts (their rows, dated from the day the demo is made, are added by
-- Contatos_Demo.cpp): the four statuses, and the quotations made from two of the contacts —
-- one still open (its contact stays in the working list), one cancelled.
INSERT INTO VD_Status_Contato (ID_Status_Contato, Descricao_Status_Contato) VALUES
  (1, 'Aberto'), (2, 'Cotação Realizada'), (3, 'Retorno Agendado'), (4, 'Encerrado');

INSERT INTO VD_Cotacao (ID_Cotacao_Venda, ID_Empresa, ID_Contato, ID_Produto, Razao_Social_do_Cliente, ID_Terceiro, ID_Representante,
                        Descricao_Material_Cotacao, Espessura_CT, Largura_CT, ID_Qualidade_Material_CT, ID_Tipo_Produto,
                        ID_Status_Cotacao_Venda, Data_Emissao_CT, ID_Resp_Emissao_CT, ID_Tipo_Distribuicao, ID_Responsavel_Frete,
                        Aliquota_ICMS_Item_CT, Material_Decapado, Quantidade_Cotacao_Item_CT, Valor_Unitario_Item_CT)
VALUES (11901, 1, 11902, 1, 'Forjaria Alfa Ltda', 1, 1, 'CHAPA 1,50 X 1200', 1.50, 1200, 1, 10, 1, '2024-05-06 10:30:00', 1, 1,
        2, 18, 'N', 12.000, 6.45),
       (11902, 1, 11905, NULL, 'Metalúrgica Gama', NULL, 1, 'BOBINA ZINCADA 0,80', 0.80, 1200, 1, 10, 2, '2024-04-22 15:00:00', 1,
        1, 2, 18, 'N', 5.000, 7.10);
